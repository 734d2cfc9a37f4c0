// A field's caption as a screen reader hears it.
#pragma once

#include <initializer_list>

class QLabel;
class QWidget;

namespace platform {

// Makes each label of the caption a buddy of the field (so that the field
// reports them as its labels) and names the field after the caption's
// words, joined: a caption written over several lines is read whole.
// Called again when the labels' texts change.
void relateCaption(QWidget* field, std::initializer_list<QLabel*> caption);

}  // namespace platform
