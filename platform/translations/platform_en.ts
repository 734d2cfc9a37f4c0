<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>numtext::blocktexts</name>
    <message>
        <source>Строка %1: «%2» — не число.</source>
        <translation>Line %1: “%2” is not a number.</translation>
    </message>
    <message>
        <source>Строка %1: пустая ячейка.</source>
        <translation>Line %1: an empty cell.</translation>
    </message>
    <message>
        <source>Вставляемый текст слишком велик: больше 1 МБ.</source>
        <translation>The pasted text is too large: more than 1 MB.</translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Страница справки не найдена</source>
        <translation>Help page not found</translation>
    </message>
    <message>
        <source>Не удалось найти файл описания программы:</source>
        <translation>The program&apos;s manual could not be found:</translation>
    </message>
</context>
<context>
    <name>platform::UpDownEdit</name>
    <message>
        <source>На единицу больше</source>
        <translation>One more</translation>
    </message>
    <message>
        <source>На единицу меньше</source>
        <translation>One less</translation>
    </message>
</context>
<context>
    <name>platform::plot::texts</name>
    <message>
        <source>Исходный вид</source>
        <translation>Original view</translation>
    </message>
    <message>
        <source>Показать всё</source>
        <translation>Show everything</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Сохранить данные…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Колесо мыши — масштаб, перетаскивание — сдвиг, правая кнопка или Shift — увеличить выделенное</source>
        <translation>Mouse wheel: zoom; drag: move; right button or Shift: zoom into the selection</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Сохранить данные</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Рисунок сохранён в файл «%1».</source>
        <translation>The picture is saved in the file “%1”.</translation>
    </message>
    <message>
        <source>Данные сохранены в файл «%1».</source>
        <translation>The data are saved in the file “%1”.</translation>
    </message>
    <message>
        <source>Рисунок сохраняется в файл PNG или SVG: укажите имя с расширением .png или .svg.</source>
        <translation>A picture is saved as a PNG or SVG file: give a name ending in .png or .svg.</translation>
    </message>
    <message>
        <source>Не удалось построить рисунок.</source>
        <translation>The picture could not be drawn.</translation>
    </message>
    <message>
        <source>Файл «%1» не сохранён: %2.</source>
        <translation>The file “%1” is not saved: %2.</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>нет такой папки</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>имя файла не задано</source>
        <translation>no file name is given</translation>
    </message>
    <message>
        <source>это зацикленная ссылка</source>
        <translation>it is a loop of links</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода (код %1)</source>
        <translation>input/output error (code %1)</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Крупнее шрифты и линии (Ctrl++)</source>
        <translation>Larger text and lines (Ctrl++)</translation>
    </message>
    <message>
        <source>Мельче шрифты и линии (Ctrl+−)</source>
        <translation>Smaller text and lines (Ctrl+−)</translation>
    </message>
    <message>
        <source>Размер рисунка</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>как окно: %1 × %2</source>
        <translation>as the window: %1 × %2</translation>
    </message>
    <message>
        <source>Ширина, точек:</source>
        <translation>Width, pixels:</translation>
    </message>
    <message>
        <source>Высота, точек:</source>
        <translation>Height, pixels:</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>другой</source>
        <translation>other</translation>
    </message>
</context>
<context>
    <name>platform::view::texts</name>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Scale %1 %</translation>
    </message>
    <message>
        <source>Масштаб %1 % (окна — со следующего запуска)</source>
        <translation>Scale %1 % (windows: from the next start)</translation>
    </message>
</context>
</TS>
