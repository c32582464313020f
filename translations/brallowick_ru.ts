<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Язык (со следующего запуска):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>Ищем, где программа хранит свои файлы...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>Не удалось сохранить выбор языка:</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>Со следующего запуска программа будет на языке системы.</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>Со следующего запуска программа будет на языке: %1.</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>Версия %1.</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>Это свободная программа, она распространяется на условиях %1; полный текст лицензии — в файле %2, который поставляется вместе с программой.</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>Выбранная вами папка слотов сохранений запоминается в файле %1.</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>Резервные копии хранятся рядом с каждым файлом %1 в папке его слота: сохранение игры — под именем %2 (копия делается перед тем, как программа впервые запишет поверх него), а каждое сохранение, записанное программой, — под именем %3.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>оригинал игры</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>записано этой программой</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>сердца: %1, стрелы: %2, рупии: %3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>восстановить нельзя: %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>чтение...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>Читаем резервные копии слота %1...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>Открытое здесь сохранение — из слота %1, и в нём есть незаписанные изменения</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>Запишите или сбросьте их, прежде чем восстанавливать резервную копию этого слота</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>Не удалось получить список резервных копий слота %1</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>У слота %1 нет резервных копий</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>Читаем резервную копию %1...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>Не удалось восстановить резервную копию</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>Ничего не записано</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>Читаем резервные копии...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>Резервную копию %1 восстановить нельзя</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>Восстановить слот %1 из резервной копии от %2?</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>Текущий файл %1 (%2) сначала будет добавлен к резервным копиям, поэтому это восстановление можно будет отменить тем же способом.</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>это не сохранение этой игры</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>Сейчас в слоте %1 нет файла %2: он будет создан заново из этой резервной копии.</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>Восстановление из резервной копии отменено</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>Восстанавливаем слот %1 из резервной копии...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>текущий файл сохранения оставлен под именем:
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>Игра сохранила слот %1 (%2), уже после того как был составлен список резервных копий</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>Ничего не восстановлено: более новое сохранение оставлено как есть</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>Откройте резервные копии снова, чтобы восстановить копию поверх него</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>Не удалось восстановить резервную копию</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>Файл сохранения цел: в нём либо прежнее сохранение, либо восстановленное</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>текущий файл сохранения был записан этой программой; он остаётся в копии %1</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>резервная копия восстановленного сохранения:
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>Слот %1 восстановлен из резервной копии:
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>удалено автоматически: %1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Не удалось удалить старые резервные копии</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>Резервная копия восстановлена</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>Сохранение, открытое из слота %1, закрыто: его файл был заменён</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>В слоте %1 ничего не восстановлено, потому что окно изменилось, пока готовилось восстановление; снова откройте резервные копии этого слота, чтобы восстановить одну из них.</translation>
    </message>
</context>
<context>
    <name>ButtonShowHide</name>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
</context>
<context>
    <name>ByteData</name>
    <message>
        <source>the requested byte pattern was found more than once</source>
        <translation>искомая последовательность байтов найдена больше одного раза</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>искомая последовательность байтов не найдена</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>Завершаем запись перед закрытием окна, подождите...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>Запись уже %1 с ждёт ответа диска о файле %2. Файл сохранения в любом случае цел: он заменяется за один шаг, поэтому в нём либо старое сохранение, либо новое, а всё, что останется рядом, удалит следующая запись. Всё равно закрыть программу?</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>Запись завершилась раньше, чем вы ответили, поэтому ответ не использован.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>Восстанавливает прочность мечей, луков и щитов и пополняет предметы в сохранении TOTK при игре в эмуляторе.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Использование: %1 [параметр]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>Без параметров программа открывает своё окно.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>Выбранная вами папка слотов сохранений запоминается в файле %1 в папке, из которой запущена программа, если этот файл там есть, а иначе — в %2.</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>При запуске из этой папки программа использует %1.</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>Прежде чем впервые записать поверх сохранения игры, программа кладёт его копию рядом с %1 под именем %2, а каждое записанное ею сохранение — под именем %3; восстановить одну из копий можно кнопкой «%4» в таблице слотов.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1: «%2» — не параметр этой программы; список параметров выводит «%3».</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Показать версию программы и выйти.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>Записать изменения</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Сбросить изменения</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>Диск заполнен: освободите на нём место и попробуйте снова.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>Разрешите запись в файл и попробуйте снова: снимите флажок «Только чтение» в его свойствах в Проводнике или, если это карта памяти, сдвиньте её переключатель защиты от записи.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>Разрешите запись в файл и попробуйте снова: откройте его свойства в файловом менеджере и дайте своей учётной записи право на запись или, если это карта памяти, сдвиньте её переключатель защиты от записи.</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>Файл занят другой программой: закройте эмулятор и попробуйте снова.</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>У вас нет доступа к этому файлу или папке: проверьте права доступа в свойствах или используйте собственную папку, затем попробуйте снова.</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>Файл или папка не найдены или перемещены: проверьте, что они на месте и диск подключён, затем попробуйте снова.</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>Попробуйте снова; если ошибка повторяется, проверьте, что диск подключён и исправен.</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>не удалось скопировать %1: %2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>не удалось сбросить на диск %1: %2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>не удалось переименовать %1: %2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>не удалось заменить %1: %2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>не удалось получить содержимое %1: %2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>не удалось получить сведения о %1: %2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>не удалось прочитать время изменения %1: %2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>не удалось установить время изменения %1: %2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>не удалось прочитать права доступа к %1: %2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>не удалось установить владельца %1: %2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>не удалось определить, куда ведёт ссылка %1: %2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>не удалось получить абсолютный путь для %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>размер файла — %1 байт, а сохранение не может быть больше %2 байт</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>Произошла непредвиденная ошибка: %1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>Выберите или подтвердите папку, в которой лежат ваши слоты сохранений TOTK.
Она находится среди папок вашего эмулятора. Подробнее — по кнопке
«Справка о выборе папки».</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>Выбранная папка</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>Подтвердить папку
и продолжить</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>Справка о выборе
папки</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>Выбрать другую
папку</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>Выбрать отдельный
файл сохранения</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>Найти слоты сохранений автоматически</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Не выбрана</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>Нажимайте кнопки, чтобы восстановить и пополнить предметы</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>Эти кнопки восстанавливают прочность
оружия и здоровье</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>Эти кнопки пополняют стрелы, рупии
и материалы. Или пропустите их, чтобы
прохождение оставалось честным.</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>Включить/выключить
чит-режим для ввода
больших чисел</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>Включить
чит-режим</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>Выключить
чит-режим</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>Запись или сброс изменений сохранения</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>Записать изменения
в файл сохранения</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>Сбросить изменения
и вернуться</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>Сбросить изменения
и открыть файл заново</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>Снова применить
отменённые изменения</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
</context>
<context>
    <name>FrameForProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>Нажмите «Открыть сохранение из самого нового слота» или «Разрешить открытие старых слотов».
Игра использует слоты от slot_00 до slot_05 в порядке, который кажется нам случайным.
Обычно на имя слота можно не смотреть и просто нажать «Открыть сохранение из самого нового слота».</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>Место по новизне</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation>Кем изменён</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Сердца</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Стрелы</translation>
    </message>
    <message>
        <source>Rupees</source>
        <translation>Рупии</translation>
    </message>
    <message>
        <source>Hearts of %1: %2</source>
        <translation>Сердца в %1: %2</translation>
    </message>
    <message>
        <source>Arrows of %1: %2</source>
        <translation>Стрелы в %1: %2</translation>
    </message>
    <message>
        <source>Rupees of %1: %2</source>
        <translation>Рупии в %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>чтение...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>Таблица слотов</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>Открыть сохранение
из самого нового слота</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>Назад к выбору
папки</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>Разрешить открытие
старых слотов</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>Запретить открытие
старых слотов</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>Резервные копии самого нового слота...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>игра</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>эта программа</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>ошибка разбора кода состояния</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>Открыть сохранение</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Резервные копии...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>Выход во время записи</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>Снова применить отменённые изменения</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>Найдены слоты сохранений</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>Слоты сохранений найдены в нескольких папках (сначала — с самым новым сохранением).
Выберите, какую папку использовать:</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>Использовать эту папку</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>Резервные копии слота %1</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>Резервные копии слота %1, сначала самые новые. Выберите, какую восстановить:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Восстановление из резервной копии</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>Незаписанные изменения</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>В открытом сохранении есть изменения, которые не записаны в файл сохранения.

Записать их сейчас, сбросить или остаться в программе?</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>Слоты сохранений не найдены</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>Выберите папку портативного эмулятора</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>файлы сохранений (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>все файлы (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>Значение не задано: %1</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>Как выбрать папку, в которой лежат слоты сохранений TOTK</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>В папке, где лежат слоты сохранений TOTK, есть вложенные папки с именами %1, %2, %3 и т. д.</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>Скорее всего, в настройках Windows нужно будет включить показ скрытых элементов.</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>Путь к папке может выглядеть так: %1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>Или так: %1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>Ваш эмулятор может создавать две копии папки со слотами сохранений TOTK: одну с именем «%1», другую — «%2».</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>В наших тестах эта папка сработала:
%1
а эта — нет:
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>В следующем окне нужно будет выбрать папку, в которой лежат слоты сохранений TOTK. %1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>Выберите папку, в которой лежат слоты сохранений. Пример пути: %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ВНИМАНИЕ</translation>
    </message>
    <message>
        <source>There is always a risk of data loss when using tools like this. By using this app you are accepting responsibility for any data loss.

This app will attempt to:
- Create a backup of the current save file
- Write a new save file
- Delete older backup files in some cases</source>
        <translation>При использовании подобных программ всегда есть риск потерять данные. Пользуясь этой программой, вы берёте ответственность за возможную потерю данных на себя.

Программа попытается:
- создать резервную копию текущего файла сохранения
- записать новый файл сохранения
- в некоторых случаях удалить старые резервные копии</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>В Linux и на Steam Deck эмулятор обычно хранит данные в %1, а если он установлен как приложение Flatpak — в %2.</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>Тогда путь к папке может выглядеть так: %1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>Если эмулятор хранит данные на SD-карте, они лежат в папке карты, в %1.</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>Папки, имена которых начинаются с точки (например, %1 и %2), скрыты; в окне выбора папки этой программы они видны.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>Кнопка «%1» сама ищет во всех этих местах.</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>В Windows эмулятор хранит данные в скрытой папке %1, то есть %2.</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>Чтобы попасть туда, введите %1 в адресную строку окна выбора папки и нажмите Enter.</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>Эмулятор может и сам показать папку: в списке игр щёлкните игру правой кнопкой мыши и выберите пункт, который открывает папку её сохранений, затем скопируйте путь из адресной строки открывшегося окна.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>Кнопка «%1» сама ищет в %2 и %3.</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>не удалось загрузить изображение кнопки %1 (%2)</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>изображение кнопки %1 имеет размер %2x%3 пикселей, а должно быть %4x%4 пикселей</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1: для --language нужно указать язык: %2.</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1: языка «%2» в программе нет; доступны: %3.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>Использовать этот язык вместо языка системы: %1.</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>Если параметр указан несколько раз, действует последний.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>Сейчас записывается сохранение: дождитесь окончания записи и попробуйте снова.</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>Поиск слотов сохранений отменён</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>Чтение отменено.</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>последовательность байтов: %1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>адрес: %1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>значение: %1</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Opening %1...</source>
        <translation>Открываем %1...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>Не удалось открыть %1: не удалось прочитать файл: %2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>Не удалось открыть %1: файл отсутствует</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>Не удалось открыть файл сохранения</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>Похоже, это не файл сохранения этой игры</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>Открыты данные сохранения из %1 в папке %2</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>Не удалось проверить, сохранила ли игра поверх записи этой программы</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>Не удалось открыть: %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>Не удалось открыть %1: не удалось прочитать файл: %2</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>Изменения, которые эта программа записала в %1 (%2), не сохранились: игра сохранила поверх них (%3)</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>Игра ещё была запущена в эмуляторе и при сохранении вернула свои значения</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>Чтобы сохранить изменения: закройте игру в эмуляторе, откройте этот слот, снова примените изменения, запишите их, затем запустите игру и загрузите этот слот</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>«Снова применить отменённые изменения» повторит те же восстановления и пополнения; затем запишите как обычно</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>сердца: %1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>макс. сердец: %1</translation>
    </message>
    <message>
        <source>arrows: %1</source>
        <translation>стрелы: %1</translation>
    </message>
    <message>
        <source>rupees: %1</source>
        <translation>рупии: %1</translation>
    </message>
    <message>
        <source>Error: no save data is loaded</source>
        <translation>Ошибка: данные сохранения не загружены</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>Нет отменённых изменений, которые можно применить снова</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>Снова применить изменения, записанные этой программой %1 и отменённые сохранением игры?</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>Они вносятся в открытое здесь сохранение; в файл ничего не попадёт, пока вы не запишете изменения.</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>ошибка значения: %1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>ошибка значения:</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>Нет изменений для записи</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>Запись изменений отменена</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Записываем %1...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>Не удалось прочитать более новое сохранение: %1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>Похоже, более новый файл — не файл сохранения этой игры</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>Не удалось записать сохранение</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>Не удалось записать сохранение: %1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>Сохранение по-прежнему открыто со всеми изменениями, ничего не потеряно. Можно попробовать записать ещё раз.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Не удалось удалить старые резервные копии</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>Не удалось удалить старые резервные копии: %1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>Сохранение записано и по-прежнему открыто со всеми изменениями.</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>Игра сохранила этот слот %1, уже после того как он был открыт</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>Игра сохранила этот файл сохранения %1, уже после того как он был открыт</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>Открытое здесь сохранение осталось со своими изменениями; ничего не записано</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>Открыто более новое сохранение, и к нему снова применено %n изменение, сделанное здесь; ничего не записано</numerusform>
            <numerusform>Открыто более новое сохранение, и к нему снова применены %n изменения, сделанные здесь; ничего не записано</numerusform>
            <numerusform>Открыто более новое сохранение, и к нему снова применено %n изменений, сделанных здесь; ничего не записано</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>Запишите снова, чтобы их сохранить</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>Нет изменений, которые можно сбросить</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>В открытом здесь сохранении есть незаписанные изменения: запишите или сбросьте их, прежде чем открывать другое сохранение.</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1 был прочитан, когда окно уже перешло к другому, поэтому он не открыт.</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>Ответ не использован: открытое сохранение изменилось, пока вопрос оставался открытым.</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>Пополнение не удалось.</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>Пополнение выполнено.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>Дисплей не найден: %1 — программа для рабочего стола, ей нужна оконная система.
На машине без экрана запустите её на виртуальном дисплее:
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>Дисплей не найден: %1 — программа для рабочего стола, ей нужна оконная система.
На машине без экрана запустите её на виртуальном дисплее из корня проекта:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>Программе %1 не удалось открыть окно (см. сообщение выше).
Если у этой машины нет экрана, запустите программу на виртуальном дисплее:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>Программе %1 не удалось открыть окно (см. сообщение выше).
Если у этой машины нет экрана, запустите программу на виртуальном дисплее из корня проекта:
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>Дисплей для %1 не найден: результат только выведен в консоль.</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>Не удалось запустить %1: %2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>запомненный путь ведёт не к папке: %1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>в запомненной папке нет слотов сохранений: %1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>папка ещё не запомнена</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>файл, в котором запоминается папка, не содержит путь в виде текста</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>Восстановить
прочность мечей</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>прочность мечей</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>Восстановить
прочность луков</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>прочность луков</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>Восстановить
прочность щитов</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>прочность щитов</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>Восполнить здоровье</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>восполнение здоровья</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>Пополнить стрелы</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>пополнение стрел</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>Пополнить рупии</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>пополнение рупий</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>Пополнить материалы</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>пополнение материалов</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>Пополнить
устройства зонаи</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>пополнение устройств зонаи</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>изменено предметов: %1 из %2</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>Сердца восполнены: было %1, стало %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>Сердца не изменились: %1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>Сердца уменьшены: было %1, стало %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>Стрелы пополнены: было %1, стало %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>Стрелы не изменились: %1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>Стрелы уменьшены: было %1, стало %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>Рупии пополнены: было %1, стало %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>Рупии не изменились: %1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>Рупии уменьшены: было %1, стало %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>Прочность всех мечей восстановлена минимум до %1</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>Прочность всех луков восстановлена минимум до %1</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>Прочность всех щитов восстановлена минимум до %1</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>Все материалы пополнены минимум до %1</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>Все устройства зонаи пополнены минимум до %1</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>это не сохранение этой игры</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>не удалось прочитать: %1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>количество стрел вне допустимого диапазона: %1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>количество рупий вне допустимого диапазона: %1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>количество материала вне допустимого диапазона: %1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>количество устройств зонаи вне допустимого диапазона: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>файл менялся во время чтения (возможно, игра как раз сохраняет)</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>файл сохранения %1 был записан после того, как его открыли</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>Нажмите «Справка о выборе папки», чтобы узнать, где их искать, а затем — «Выбрать другую папку»</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>Ищем слоты сохранений...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>Поиск в %1  (просмотрено элементов: %2)</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>Слоты сохранений не найдены в папке: %1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>Слоты сохранений найдены также в папке: %1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>Папка, выбранная за это время, сохранена</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>Слоты сохранений не найдены. Где шёл поиск:</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>В обычных местах слоты сохранений не найдены.

Если ваш эмулятор портативный (хранит данные в папке «user» рядом с программой), можно поискать и в его папке.

Выбрать папку для поиска?</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>Не удалось выполнить поиск в выбранной папке</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>В обычных местах слоты сохранений не найдены.</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>Чтобы их найти, нажмите «Найти слоты сохранений автоматически» и поищите в папке на ваш выбор или выберите папку кнопкой «Выбрать другую папку»; где эмулятор их хранит, подскажет кнопка «Справка о выборе папки».</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>Найдено папок со слотами сохранений: %1; показана папка с самым новым сохранением. Чтобы выбрать другую, нажмите «Найти слоты сохранений автоматически»</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>Поиск остановлен после просмотра элементов: %1; более глубокие папки не просмотрены</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>Поиск остановлен по ограничению времени (%1 мс); более глубокие папки не просмотрены</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>Поиск пропустил %1: ответа не было в течение %2 мс; там ничего не просмотрено</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>Поиск пропустил %1: там подключён сетевой ресурс или файловая система в пространстве пользователя</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>Чтобы использовать слоты сохранений оттуда, выберите эту папку кнопкой «Выбрать другую папку»</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>сохранений пока нет, %n слот</numerusform>
            <numerusform>сохранений пока нет, %n слота</numerusform>
            <numerusform>сохранений пока нет, %n слотов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>самое новое сохранение: %1, %n слот</numerusform>
            <numerusform>самое новое сохранение: %1, %n слота</numerusform>
            <numerusform>самое новое сохранение: %1, %n слотов</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>Папка не выбрана; папка слотов сохранений НЕ изменена</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>Не удалось загрузить папку слотов сохранений</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>При загрузке папки слотов сохранений произошла ошибка</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>Папка слотов сохранений НЕ изменена</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>Читаем слоты сохранений...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>Проверяем запомненную папку слотов сохранений...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>Папка слотов сохранений загружена</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>Ищем слоты сохранений...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>Не удалось прочитать запомненную папку: %1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>Запомненная папка %1 не найдена: вставлена ли SD-карта? Не перемещена ли папка?</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>Запомненный путь %1 ведёт не к папке.</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>В запомненной папке %1 больше нет папок слотов сохранений.</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>Не удаётся прочитать запомненную папку %1: %2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>Проверяем, есть ли слоты сохранений в %1...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>Не удалось проверить, есть ли слоты сохранений в выбранной папке</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>В выбранной папке нет слотов сохранений</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>Папка слотов сохранений задана</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>Не удалось запомнить папку слотов сохранений до следующего запуска</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>Слоты сохранений найдены в папке: %1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>Нажмите «Подтвердить папку и продолжить», чтобы их использовать</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>Не удалось обновить таблицу слотов</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>Папка слотов сохранений не задана</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>Слоты сохранений, которые не удалось прочитать, так и отмечены в таблице слотов</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>Таблица слотов обновлена</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>Нечего открывать: таблица слотов пуста</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>В таблице слотов нет слота под номером %1</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>Слоты сохранений в папке %1 были прочитаны, когда окно уже перешло к другому, поэтому они не показаны.</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>файл отсутствует</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>Читаем значения слотов сохранений...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>Не удалось прочитать значения слота %1: %2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>Не удалось проверить, есть ли в папке слоты сохранений</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>В папке %1 нет папок слотов сохранений.</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>Укажите папку слотов сохранений параметром %1 или один раз выберите её в окне программы.</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>Не удалось прочитать слоты сохранений</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>В папке %1 нет слотов сохранений.</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>В %2 нет слота сохранения %1.</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>В слоте %1 нет файла сохранения.</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>Не удалось прочитать слот %1: %2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>В слоте %1 нечего менять: значения уже такие.</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>Ничего не записано: чтобы записать эти изменения, запустите команду снова с %1.</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>Игра сохранила слот %1 (%2), уже после того как он был прочитан; ничего не записано.</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>Закройте игру в эмуляторе и запустите команду снова.</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>Не удалось записать сохранение</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>Ничего не потеряно; можно запустить команду снова.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Не удалось удалить старые резервные копии</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>Сохранение записано.</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1: после %2 нужно указать значение.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1: «%2» — не параметр и не вид восстановления; их список выводит «%3».</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1: %2 указан дважды.</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1: %2 не принимает количество.</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1: количество для %2 должно быть целым числом от 0 до %3, а не «%4».</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1: укажите хотя бы один вид восстановления, например «%2».</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>Пополнение без окна: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1, %2, %3, %4, %5, %6, %7 или %8</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND — это %1; без N стрелы пополняются до %2, рупии — до %3, материалы — до %4, устройства зонаи — до %5.</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>Команда меняет самый новый слот запомненной папки или слот, заданный параметром %1, в папке, заданной параметром %2; без %3 она только показывает, что изменится, а с %3 записывает изменения, делая те же резервные копии, что и окно программы.</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>С %1 результат также показывается в небольшом окне — для игрового режима Steam Deck.</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>Код завершения: %1, если запись выполнена, менять нечего или изменения только показаны; %2, если что-то не удалось; %3, если командная строка неверна.</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>прочность мечей</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>восстановить прочность всех мечей</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>мечей восстановлено: %1</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>прочность луков</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>восстановить прочность всех луков</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>луков восстановлено: %1</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>прочность щитов</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>восстановить прочность всех щитов</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>щитов восстановлено: %1</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>сердца</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>восполнить сердца до максимума</translation>
    </message>
    <message>
        <source>hearts %1 → %2</source>
        <translation>сердца %1 → %2</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>стрелы</translation>
    </message>
    <message>
        <source>raise arrows to %1</source>
        <translation>пополнить стрелы до %1</translation>
    </message>
    <message>
        <source>arrows %1 → %2</source>
        <translation>стрелы %1 → %2</translation>
    </message>
    <message>
        <source>rupees</source>
        <translation>рупии</translation>
    </message>
    <message>
        <source>raise rupees to %1</source>
        <translation>пополнить рупии до %1</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>рупии %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>материалы</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>пополнить все материалы до %1</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>материалы (видов: %1) пополнены до %2</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>устройства зонаи</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>пополнить все устройства зонаи до %1</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>устройства зонаи (видов: %1) пополнены до %2</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1: записано %2, сейчас %3 (предметов: %4)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1: записано %2, сейчас от %3 до %4 (предметов: %5)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1: записано %2, сейчас %3</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1: записано %2, сейчас от %3 до %4</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>файл открыт другой программой (закройте игру и эмулятор, затем попробуйте снова)</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>Значения в %1 остаются такими же, как на диске.</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>В %1 изменятся эти значения:</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>исходный файл сохранения переименован в:
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>резервная копия изменённого сохранения:
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>изменённое сохранение записано как:
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>удалено автоматически: %1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>Чтобы отменить эту запись, нажмите «Резервные копии...» у слота %1 в таблице слотов и восстановите %2 — сохранение игры, которое было заменено.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>Чтобы отменить эту запись, нажмите «Резервные копии...» у слота %1 в таблице слотов и восстановите %2 — сохранение, которое было заменено; собственные сохранения игры — это резервные копии %3.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>Чтобы отменить эту запись, нажмите «Резервные копии...» у слота %1 в таблице слотов и восстановите резервную копию, которая идёт в списке после %2.</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>Чтобы отменить эту запись, верните %1 на место %2; в %3 рядом с ним лежит то, что было записано.</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>Чтобы отменить эту запись, верните на место %1 одну из более старых резервных копий, лежащих рядом с ним; в %2 лежит то, что было записано.</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>Игра сохранила этот слот меньше минуты назад и, возможно, ещё запущена: закройте её перед записью, иначе при следующем сохранении она отменит изменения</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>Игра сохранила этот слот %n минуту назад и, возможно, ещё запущена: закройте её перед записью, иначе при следующем сохранении она отменит изменения</numerusform>
            <numerusform>Игра сохранила этот слот %n минуты назад и, возможно, ещё запущена: закройте её перед записью, иначе при следующем сохранении она отменит изменения</numerusform>
            <numerusform>Игра сохранила этот слот %n минут назад и, возможно, ещё запущена: закройте её перед записью, иначе при следующем сохранении она отменит изменения</numerusform>
        </translation>
    </message>
</context>
</TS>
