// The texts windows show, gathered for the tests of the language switch.
#pragma once

#include <QList>
#include <QStringList>

class QObject;

namespace platform::testing {

// Every text the objects and their children show or give a screen reader:
// texts, titles, window titles, placeholders, accessible names and
// descriptions (each as "Class.property=text"), the items of combo boxes
// and the cells of string grids.
QStringList shownTexts(QList<QObject*> objects);

// Those of the texts that hold a Cyrillic letter, the language menu's own
// items ("Язык / Language", "Русский") left out: what a switch to English
// missed.
QStringList cyrillicIn(const QStringList& texts);

}  // namespace platform::testing
