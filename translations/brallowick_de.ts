<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Sprache (ab dem nächsten Start):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>Speicherort der Programmdateien wird ermittelt...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>Die Sprache konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>Ab dem nächsten Start verwendet das Programm die Sprache des Systems.</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>Ab dem nächsten Start verwendet das Programm %1.</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>Version %1.</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>Dieses Programm ist freie Software unter der %1; den vollständigen Text findest du in der Datei %2, die dem Programm beiliegt.</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>Der Ordner mit Speicherslots, den du wählst, wird in der Datei %1 gespeichert.</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>Die Backups liegen neben jeder Datei %1 in ihrem Slot-Ordner: der vom Spiel geschriebene Spielstand als %2, bevor das Programm ihn zum ersten Mal überschreibt, und jeder Spielstand, den das Programm schreibt, als %3.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>Original des Spiels</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>von diesem Programm geschrieben</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>Herzen: %1, Pfeile: %2, Rubine: %3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>kann nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>wird gelesen...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>Backups von %1 werden gelesen...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>Der hier geöffnete Spielstand stammt aus %1 und hat noch nicht geschriebene Änderungen</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>Schreibe oder verwirf sie, bevor du ein Backup dieses Slots wiederherstellst</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>Die Backups von %1 konnten nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>In %1 gibt es keine Backups</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>Backup %1 wird gelesen...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>Das Backup konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>Es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>Backups werden gelesen...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>Das Backup %1 kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>%1 aus dem Backup vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>Die aktuelle Datei %1 (%2) wird vorher bei den Backups abgelegt, sodass du diese Wiederherstellung auf dieselbe Weise rückgängig machen kannst.</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>kein Spielstand für dieses Spiel</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>%1 enthält gerade keine Datei %2: Sie wird aus diesem Backup neu angelegt.</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>Wiederherstellen des Backups abgebrochen</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>%1 wird aus dem Backup wiederhergestellt...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>aktuelle Speicherdatei abgelegt als:
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>Das Spiel hat %1 am %2 gespeichert, nachdem die Backups aufgelistet wurden</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>Es wurde nichts wiederhergestellt: Der neuere Spielstand bleibt, wie er ist</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>Öffne die Backups erneut, wenn du ihn trotzdem ersetzen willst</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>Wiederherstellen des Backups fehlgeschlagen</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>Die Speicherdatei ist unbeschädigt: Sie enthält entweder den bisherigen oder den wiederhergestellten Spielstand</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>die aktuelle Speicherdatei wurde von diesem Programm geschrieben; ihre Kopie %1 bewahrt sie auf</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>wiederhergestellte Speicherdaten gesichert als:
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>%1 aus dem Backup wiederhergestellt:
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>automatisch gelöscht: %1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Löschen alter Backups fehlgeschlagen</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>Das Backup wurde wiederhergestellt</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>Der aus %1 geöffnete Spielstand wurde geschlossen: Seine Datei wurde ersetzt</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>In %1 wurde nichts wiederhergestellt, weil sich das Fenster geändert hat, während die Wiederherstellung vorbereitet wurde; öffne die Backups des Slots erneut, um eines wiederherzustellen.</translation>
    </message>
</context>
<context>
    <name>ButtonShowHide</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>ByteData</name>
    <message>
        <source>the requested byte pattern was found more than once</source>
        <translation>das gesuchte Bytemuster wurde mehrmals gefunden</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>das gesuchte Bytemuster wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>Der Schreibvorgang wird vor dem Schließen des Fensters beendet: Bitte warten...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>Der Schreibvorgang wartet seit %1 Sekunden darauf, dass der Datenträger zu %2 antwortet. Die Speicherdatei ist in jedem Fall unbeschädigt: Sie wird in einem Schritt ersetzt, enthält also entweder den alten oder den neuen Spielstand, und der nächste Schreibvorgang entfernt alles, was daneben übrig bleibt. Programm trotzdem schließen?</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>Der Schreibvorgang war vor deiner Antwort beendet, daher wurde die Antwort nicht verwendet.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>Stellt die Haltbarkeit von Schwertern, Bögen und Schilden wieder her und füllt Gegenstände im Spielstand von TOTK auf, das in einem Emulator gespielt wird.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Aufruf: %1 [Option]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>Ohne Option öffnet das Programm sein Fenster.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>Der Ordner mit Speicherslots, den du wählst, wird in der Datei %1 im Ordner gespeichert, aus dem das Programm gestartet wurde, sofern diese Datei dort liegt, und sonst in %2.</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>Aus diesem Ordner gestartet, verwendet das Programm %1.</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>Bevor das Programm einen vom Spiel geschriebenen Spielstand zum ersten Mal überschreibt, legt es ihn neben %1 als %2 ab und jeden Spielstand, den es selbst schreibt, als %3; der Button „%4“ der Slot-Tabelle stellt einen davon wieder her.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1: „%2“ ist keine Option dieses Programms; „%3“ listet die Optionen auf.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>Änderungen schreiben</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>Das Laufwerk ist voll: Gib dort etwas Speicherplatz frei und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>Mach die Datei beschreibbar und versuche es dann erneut: Entferne im Datei-Explorer unter „Eigenschaften“ den Haken bei „Schreibgeschützt“ oder schiebe bei einer Speicherkarte den Sperrschalter zurück.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>Mach die Datei beschreibbar und versuche es dann erneut: Gib dir in ihren Eigenschaften im Dateimanager Schreibrechte oder schiebe bei einer Speicherkarte den Sperrschalter zurück.</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>Ein anderes Programm verwendet die Datei: Schließe den Emulator und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>Du darfst diese Datei oder diesen Ordner nicht verwenden: Prüfe die Berechtigungen in den Eigenschaften oder nimm einen eigenen Ordner und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>Die Datei oder der Ordner fehlt oder wurde verschoben: Prüfe, ob sie noch da ist und ob das Laufwerk angeschlossen ist, und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>Versuche es erneut; wenn es weiterhin fehlschlägt, prüfe, ob das Laufwerk angeschlossen ist und funktioniert.</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>%1 konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>%1 konnte nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>%1 konnte nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>%1 konnte nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>%1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>der Inhalt von %1 konnte nicht aufgelistet werden: %2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>%1 konnte nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>die Änderungszeit von %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>die Änderungszeit von %1 konnte nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>die Berechtigungen von %1 konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>der Besitzer von %1 konnte nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>der Link %1 konnte nicht aufgelöst werden: %2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>%1 konnte nicht in einen absoluten Pfad umgewandelt werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>die Datei ist %1 Bytes groß, größer als ein Spielstand sein kann (höchstens %2 Bytes)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>Etwas Unerwartetes ist schiefgelaufen: %1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>Ordnerwahl</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>Wähle oder bestätige den übergeordneten Ordner, der deine TOTK-Speicherslots enthält.
Dieser Ordner liegt in den Ordnern deines Emulators. Klicke auf „Infos zur
Ordnerwahl“, um mehr zu erfahren.</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>Gewählter Ordner</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>Ordner bestätigen
und weiter</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>Infos zur
Ordnerwahl</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>Neuen Ordner
wählen</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>Stattdessen einzelne
Speicherdatei wählen</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>Speicherslots automatisch finden</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>Klicke auf die Buttons, um Gegenstände wiederherzustellen und aufzufüllen</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>Klicke auf diese Buttons, um die Haltbarkeit
der Waffen und die Herzen wiederherzustellen</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>Klicke auf diese Buttons, um Pfeile, Rubine
und Materialien aufzufüllen. Oder lass sie aus,
damit dein Abenteuer authentischer bleibt.</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>Spielverderber-Option
ein-/ausschalten, um
große Zahlen einzugeben</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>Spielverderber
einschalten</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>Spielverderber
ausschalten</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>Speicherdaten schreiben oder verwerfen</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>Änderungen in
Speicherdatei schreiben</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>Änderungen verwerfen
und zurück</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>Änderungen verwerfen und
Speicherdatei neu öffnen</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>Rückgängig gemachte
Änderungen erneut anwenden</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
</context>
<context>
    <name>FrameForProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>Klicke auf „Speicherdatei aus neuestem Slot öffnen“ oder „Öffnen älterer Slots erlauben“
Das Spiel nutzt slot_00 bis slot_05 in einer für uns zufälligen Reihenfolge.
Meist kannst du den Slot-Namen ignorieren und einfach „Speicherdatei aus neuestem Slot öffnen“ wählen</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation>Geändert von</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herzen</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>Rupees</source>
        <translation>Rubine</translation>
    </message>
    <message>
        <source>Hearts of %1: %2</source>
        <translation>Herzen von %1: %2</translation>
    </message>
    <message>
        <source>Arrows of %1: %2</source>
        <translation>Pfeile von %1: %2</translation>
    </message>
    <message>
        <source>Rupees of %1: %2</source>
        <translation>Rubine von %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>wird gelesen...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>Speicherslot-Tabelle</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>Speicherdatei aus
neuestem Slot öffnen</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>Zurück zur
Ordnerwahl</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>Öffnen älterer
Slots erlauben</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>Öffnen älterer
Slots sperren</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>Backups des neuesten Slots...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>das Spiel</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>dieses Programm</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>Fehler beim Auswerten des Statuscodes</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>Speicherdatei öffnen</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Backups...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>Während des Schreibens beenden</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>Rückgängig gemachte Änderungen erneut anwenden</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>Speicherslots gefunden</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>Speicherslots wurden in mehreren Ordnern gefunden, der Ordner mit dem neuesten Spielstand zuerst.
Wähle den Ordner, den du verwenden willst:</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>Diesen Ordner verwenden</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>Backups von %1</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>Die Backups von %1, das neueste zuerst. Wähle eines zum Wiederherstellen:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Backup wiederherstellen</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>Nicht geschriebene Änderungen</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>Der geöffnete Spielstand hat Änderungen, die noch nicht in die Speicherdatei geschrieben wurden.

Jetzt schreiben, verwerfen oder im Programm bleiben?</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>Keine Speicherslots gefunden</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>Wähle den Ordner des portablen Emulators</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>Speicherdateien (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>alle Dateien (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>Kein Wert für „%1“ gesetzt</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>Infos zur Wahl des übergeordneten Ordners der TOTK-Speicherslots</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>Der übergeordnete Ordner der TOTK-Speicherslots enthält Unterordner mit den Namen: %1, %2, %3 usw.</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>Wahrscheinlich musst du in Windows „Ausgeblendete Elemente“ anzeigen lassen.</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>Der Pfad zum Ordner könnte so aussehen: %1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>Oder so: %1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>Dein Emulator legt den übergeordneten Ordner der TOTK-Speicherslots eventuell doppelt an: den ersten mit dem Namen „%1“, den anderen mit dem Namen „%2“.</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>In unseren Tests hat dieser Ordner funktioniert:
%1
dieser Ordner aber nicht:
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>Im nächsten Dialog wählst du den übergeordneten Ordner, der die TOTK-Speicherslots enthält. %1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>Wähle den Ordner, der die Speicherslots enthält. Beispielpfad: %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>There is always a risk of data loss when using tools like this. By using this app you are accepting responsibility for any data loss.

This app will attempt to:
- Create a backup of the current save file
- Write a new save file
- Delete older backup files in some cases</source>
        <translation>Bei Tools wie diesem besteht immer das Risiko eines Datenverlusts. Wenn du dieses Programm verwendest, übernimmst du die Verantwortung für jeden Datenverlust.

Dieses Programm wird versuchen:
- ein Backup der aktuellen Speicherdatei anzulegen
- eine neue Speicherdatei zu schreiben
- in manchen Fällen ältere Backup-Dateien zu löschen</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>Unter Linux und auf dem Steam Deck legt der Emulator seine Daten meist in %1 ab, oder in %2, wenn er als Flatpak-App installiert wurde.</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>Der Pfad zum Ordner könnte dann so aussehen: %1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>Ein Emulator, der seine Daten auf der SD-Karte ablegt, hat sie unter %1 im Ordner der Karte.</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>Ordner, deren Namen mit einem Punkt beginnen, wie %1 und %2, sind versteckt; die Ordnerauswahl dieses Programms zeigt sie an.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>Der Button „%1“ durchsucht all diese Orte für dich.</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>Unter Windows legt der Emulator seine Daten im versteckten Ordner %1 ab, also in %2.</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>Um dorthin zu gelangen, gib %1 in die Adressleiste der Ordnerauswahl ein und drücke die Eingabetaste.</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>Der Emulator kann dir den Ordner auch zeigen: Klicke in seiner Spieleliste mit der rechten Maustaste auf das Spiel, wähle den Eintrag, der den Speicherort der Speicherdaten öffnet, und kopiere dann den Pfad aus der Adressleiste des Fensters, das sich öffnet.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>Der Button „%1“ durchsucht %2 und %3 für dich.</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>das Button-Bild %1 kann nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>das Button-Bild %1 ist %2x%3 Pixel groß; es muss %4x%4 Pixel groß sein</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1: Nach --language muss eine Sprache folgen: %2.</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1: Das Programm unterstützt „%2“ nicht; verfügbar: %3.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>Diese Sprache statt der des Systems verwenden: %1.</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>Wird die Option mehrmals angegeben, gilt die letzte.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>Gerade wird ein Spielstand geschrieben: Warte, bis das erledigt ist, und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>Die Suche nach Speicherslots wurde abgebrochen</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>Das Lesen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>Bytemuster: %1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>Position: %1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>Wert: %1</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>%1 kann nicht geöffnet werden: Die Datei konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>Öffnen nicht möglich: %1, die Datei fehlt</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>Die Speicherdatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>Sie scheint keine gültige Speicherdatei für dieses Spiel zu sein</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>Speicherdaten geöffnet aus: %1 im Ordner: %2</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>Ob das Spiel über einen Schreibvorgang dieses Programms gespeichert hat, konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>Öffnen nicht möglich: %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>Öffnen nicht möglich: %1, die Datei konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>Die Änderungen, die dieses Programm am %2 in %1 geschrieben hat, sind verloren: Das Spiel hat am %3 darüber gespeichert</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>Das Spiel lief noch im Emulator, und beim Speichern hat es seine eigenen Werte zurückgeschrieben</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>So behältst du die Änderungen: Schließe das Spiel im Emulator, öffne diesen Slot, wende die Änderungen erneut an, schreibe sie, starte dann das Spiel und lade den Slot</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>„Rückgängig gemachte Änderungen erneut anwenden“ führt dieselben Wiederherstellungen und Auffüllungen noch einmal aus; schreibe dann wie gewohnt</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>Herzen: %1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>max. Herzen: %1</translation>
    </message>
    <message>
        <source>arrows: %1</source>
        <translation>Pfeile: %1</translation>
    </message>
    <message>
        <source>rupees: %1</source>
        <translation>Rubine: %1</translation>
    </message>
    <message>
        <source>Error: no save data is loaded</source>
        <translation>Fehler: Es sind keine Speicherdaten geladen</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>Es gibt keine rückgängig gemachten Änderungen, die erneut angewendet werden können</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>Die Änderungen, die dieses Programm am %1 geschrieben hat und die das Spiel beim Speichern rückgängig gemacht hat, erneut anwenden?</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>Sie werden am hier geöffneten Spielstand vorgenommen; geschrieben wird erst, wenn du schreibst.</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>Wertfehler: %1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>Wertfehler:</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>Es gibt keine Änderungen zum Schreiben</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>Schreiben der Änderungen abgebrochen</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>Der neuere Spielstand konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>Die neuere Datei scheint keine gültige Speicherdatei für dieses Spiel zu sein</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>Schreiben des Spielstands fehlgeschlagen</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>Schreiben des Spielstands fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>Der Spielstand ist mit allen Änderungen weiterhin geöffnet; nichts ging verloren. Du kannst das Schreiben erneut versuchen.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Löschen alter Backups fehlgeschlagen</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>Löschen alter Backups fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>Der Spielstand wurde geschrieben und ist weiterhin mit allen Änderungen geöffnet.</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>Das Spiel hat diesen Slot am %1 gespeichert, nachdem er geöffnet wurde</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>Das Spiel hat diese Speicherdatei am %1 gespeichert, nachdem sie geöffnet wurde</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>Der hier geöffnete Spielstand bleibt mit seinen Änderungen erhalten; es wurde nichts geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>Der neuere Spielstand wurde geöffnet, und %n hier gemachte Änderung wurde erneut darauf angewendet; es wurde nichts geschrieben</numerusform>
            <numerusform>Der neuere Spielstand wurde geöffnet, und %n hier gemachte Änderungen wurden erneut darauf angewendet; es wurde nichts geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>Schreibe erneut, um sie zu behalten</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>Es gibt keine Änderungen zum Verwerfen</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>Der hier geöffnete Spielstand hat noch nicht geschriebene Änderungen: Schreibe oder verwirf sie, bevor du einen anderen Spielstand öffnest.</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1 wurde erst gelesen, als das Fenster schon zu etwas anderem gewechselt war; daher wurde es nicht geöffnet.</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>Die Antwort wurde nicht verwendet: Der geöffnete Spielstand hat sich geändert, während die Frage offen war.</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>Das Auffüllen hat nicht geklappt.</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>Auffüllen erledigt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>Keine grafische Anzeige gefunden: %1 ist ein Desktop-Programm und braucht ein Fenstersystem.
Auf einem Rechner ohne Bildschirm starte es mit einer virtuellen Anzeige:
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>Keine grafische Anzeige gefunden: %1 ist ein Desktop-Programm und braucht ein Fenstersystem.
Auf einem Rechner ohne Bildschirm starte es mit einer virtuellen Anzeige, vom Hauptordner des Projekts aus:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>%1 konnte sein Fenster nicht öffnen (siehe Meldung oben).
Wenn dieser Rechner keinen Bildschirm hat, starte es mit einer virtuellen Anzeige:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>%1 konnte sein Fenster nicht öffnen (siehe Meldung oben).
Wenn dieser Rechner keinen Bildschirm hat, starte es mit einer virtuellen Anzeige, vom Hauptordner des Projekts aus:
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>Keine grafische Anzeige für %1 gefunden: Das Ergebnis wurde nur als Text ausgegeben.</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 konnte nicht starten: %2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>der gespeicherte Pfad ist kein Ordner: %1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>der gespeicherte Ordner enthält keine Speicherslots: %1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>es wurde kein Ordner gespeichert</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>die Datei, in der er gespeichert ist, enthält keinen Pfad als Text</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>Schwerthaltbarkeit
wiederherstellen</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>Schwerthaltbarkeit</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>Bogenhaltbarkeit
wiederherstellen</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>Bogenhaltbarkeit</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>Schildhaltbarkeit
wiederherstellen</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>Schildhaltbarkeit</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>Herzen auffüllen</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>Herzen auffüllen</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>Pfeile auffüllen</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>Pfeile auffüllen</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>Rubine auffüllen</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>Rubine auffüllen</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>Materialien auffüllen</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>Materialien auffüllen</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>Sonau-Bauteile auffüllen</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>Sonau-Bauteile auffüllen</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>%1 von %2 Gegenständen betroffen</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>Herzen aufgefüllt von: %1 auf: %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>Keine Änderung bei den Herzen: %1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>Herzen gesenkt von: %1 auf: %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>Pfeile aufgefüllt von: %1 auf: %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>Keine Änderung bei den Pfeilen: %1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>Pfeile gesenkt von: %1 auf: %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>Rubine aufgefüllt von: %1 auf: %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>Keine Änderung bei den Rubinen: %1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>Rubine gesenkt von: %1 auf: %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>Haltbarkeit aller Schwerter wiederhergestellt auf mindestens: %1</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>Haltbarkeit aller Bögen wiederhergestellt auf mindestens: %1</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>Haltbarkeit aller Schilde wiederhergestellt auf mindestens: %1</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>Alle Materialien aufgefüllt auf mindestens: %1</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>Alle Sonau-Bauteile aufgefüllt auf mindestens: %1</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>es ist kein Spielstand für dieses Spiel</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>es konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>Anzahl der Pfeile außerhalb des gültigen Bereichs: %1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>Anzahl der Rubine außerhalb des gültigen Bereichs: %1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>Materialmenge außerhalb des gültigen Bereichs: %1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>Anzahl der Sonau-Bauteile außerhalb des gültigen Bereichs: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>die Datei hat sich beim Lesen ständig geändert (vielleicht speichert das Spiel gerade)</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>die Speicherdatei %1 wurde seit dem Öffnen neu geschrieben</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>Klicke auf „Infos zur Ordnerwahl“, um zu erfahren, wo du sie findest, und dann auf „Neuen Ordner wählen“</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>Suche nach Speicherslots...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>%1 wird durchsucht  (%2 Einträge geprüft)</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>Keine Speicherslots gefunden in: %1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>Speicherslots wurden auch gefunden in: %1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>Der inzwischen gewählte Ordner bleibt erhalten</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>Keine Speicherslots gefunden. Durchsucht wurde:</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>An den üblichen Orten wurden keine Speicherslots gefunden.

Wenn dein Emulator eine portable Version ist (er legt seine Daten in einem Ordner „user“ neben dem Programm ab), kann auch sein Ordner durchsucht werden.

Einen Ordner zum Durchsuchen wählen?</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>Der gewählte Ordner konnte nicht durchsucht werden</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>An den üblichen Orten wurden keine Speicherslots gefunden.</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>Um sie zu finden, klicke auf „Speicherslots automatisch finden“ und durchsuche einen Ordner deiner Wahl, oder wähle den Ordner mit „Neuen Ordner wählen“; „Infos zur Ordnerwahl“ erklärt, wo der Emulator sie ablegt.</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>Es wurden %1 Ordner mit Speicherslots gefunden; der mit dem neuesten Spielstand wird angezeigt. Klicke auf „Speicherslots automatisch finden“, um einen anderen zu wählen</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>Die Suche wurde nach %1 Einträgen beendet; tiefer liegende Ordner wurden nicht durchsucht</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>Die Suche wurde nach ihrem Zeitlimit von %1 Millisekunden beendet; tiefer liegende Ordner wurden nicht durchsucht</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>Die Suche hat %1 aufgegeben: Es kam innerhalb von %2 Millisekunden keine Antwort; darin wurde nichts durchsucht</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>Die Suche hat %1 übersprungen: Dort ist eine Netzwerkfreigabe oder ein Userspace-Dateisystem eingehängt</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>Um Speicherslots darin zu verwenden, wähle ihn mit „Neuen Ordner wählen“</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>noch kein Spielstand, %n Slot</numerusform>
            <numerusform>noch kein Spielstand, %n Slots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>neuester Spielstand vom %1, %n Slot</numerusform>
            <numerusform>neuester Spielstand vom %1, %n Slots</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>Es wurde kein Ordner gewählt; der Ordner der Speicherslots wurde NICHT geändert</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>Der Ordner der Speicherslots konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>Beim Laden des Ordners der Speicherslots ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>Der Ordner der Speicherslots wurde NICHT geändert</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>Speicherslots werden gelesen...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>Gespeicherter Ordner der Speicherslots wird geprüft...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>Ordner der Speicherslots geladen</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>Speicherslots werden gesucht...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>Der gespeicherte Ordner konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>Der gespeicherte Ordner %1 fehlt: Steckt die SD-Karte, oder wurde der Ordner verschoben?</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>Der gespeicherte Ordner %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>Der gespeicherte Ordner %1 enthält keine Slot-Ordner mehr.</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>Der gespeicherte Ordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>%1 wird nach Speicherslots durchsucht...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>Der gewählte Ordner konnte nicht auf Speicherslots geprüft werden</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>Der gewählte Ordner enthält keine Speicherslots</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>Der Ordner der Speicherslots wurde festgelegt</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>Der Ordner der Speicherslots konnte nicht für den nächsten Start gespeichert werden</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>Speicherslots gefunden in: %1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>Klicke auf „Ordner bestätigen und weiter“, um sie zu verwenden</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>Die Slot-Tabelle konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>Der Ordner der Speicherslots ist nicht festgelegt</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>Speicherslots, die nicht gelesen werden konnten, sind in der Slot-Tabelle entsprechend markiert</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>Slot-Tabelle aktualisiert</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>Es gibt keinen Speicherslot zum Öffnen: Die Slot-Tabelle ist leer</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>An Position %1 der Slot-Tabelle gibt es keinen Speicherslot</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>Die Speicherslots in %1 wurden erst gelesen, als das Fenster schon zu etwas anderem gewechselt war; daher werden sie nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>Werte der Speicherslots werden gelesen...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>Die Werte von %1 konnten nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>Der Ordner konnte nicht auf Speicherslots geprüft werden</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>Der Ordner %1 enthält keine Slot-Ordner.</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>Gib den Ordner der Speicherslots mit %1 an oder wähle ihn einmal im Fenster.</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>Die Speicherslots konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>Der Ordner %1 enthält keine Speicherslots.</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>In %2 gibt es keinen Speicherslot %1.</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>Der Slot %1 enthält keine Speicherdatei.</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>Der Slot %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>In %1 gibt es nichts zu ändern: Die Werte stimmen bereits.</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>Es wurde nichts geschrieben: Führe den Befehl erneut mit %1 aus, um diese Änderungen zu schreiben.</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>Das Spiel hat %1 am %2 gespeichert, nachdem der Slot gelesen wurde; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>Schließe das Spiel im Emulator und führe den Befehl dann erneut aus.</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>Schreiben des Spielstands fehlgeschlagen</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>Nichts ging verloren; du kannst den Befehl erneut ausführen.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Löschen alter Backups fehlgeschlagen</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>Der Spielstand wurde geschrieben.</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1: Nach %2 muss ein Wert folgen.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1: „%2“ ist weder eine Option noch eine Art zum Wiederherstellen; „%3“ listet sie auf.</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1: %2 wurde zweimal angegeben.</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1: %2 erwartet keine Menge.</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1: Die Menge für %2 muss eine ganze Zahl von 0 bis %3 sein, nicht „%4“.</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1: Gib mindestens eine Art zum Wiederherstellen an, zum Beispiel „%2“.</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>Auffüllen ohne Fenster: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1, %2, %3, %4, %5, %6, %7 oder %8</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND ist %1; ohne N werden Pfeile auf %2 erhöht, Rubine auf %3, Materialien auf %4 und Sonau-Bauteile auf %5.</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>Es ändert den neuesten Slot im gespeicherten Ordner oder den mit %1 angegebenen Slot im mit %2 angegebenen Ordner; ohne %3 zeigt es nur, was sich ändern würde, und mit %3 schreibt es mit denselben Backups wie das Fenster.</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>Mit %1 zeigt es das Ergebnis zusätzlich in einem kleinen Fenster, für den Spielmodus des Steam Deck.</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>Es endet mit Status %1, wenn es geschrieben hat, nichts zu ändern fand oder nur die Änderungen gezeigt hat, mit %2, wenn etwas fehlgeschlagen ist, und mit %3, wenn die Befehlszeile falsch ist.</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>Schwerthaltbarkeit</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>Haltbarkeit aller Schwerter wiederherstellen</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>Schwerter: %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>Bogenhaltbarkeit</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>Haltbarkeit aller Bögen wiederherstellen</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>Bögen: %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>Schildhaltbarkeit</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>Haltbarkeit aller Schilde wiederherstellen</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>Schilde: %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herzen</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>Herzen voll auffüllen</translation>
    </message>
    <message>
        <source>hearts %1 → %2</source>
        <translation>Herzen %1 → %2</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>Pfeile</translation>
    </message>
    <message>
        <source>raise arrows to %1</source>
        <translation>Pfeile auf %1 erhöhen</translation>
    </message>
    <message>
        <source>arrows %1 → %2</source>
        <translation>Pfeile %1 → %2</translation>
    </message>
    <message>
        <source>rupees</source>
        <translation>Rubine</translation>
    </message>
    <message>
        <source>raise rupees to %1</source>
        <translation>Rubine auf %1 erhöhen</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>Rubine %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>alle Materialien auf %1 erhöhen</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>Materialien: %1 auf %2 erhöht</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>Sonau-Bauteile</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>alle Sonau-Bauteile auf %1 erhöhen</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>Sonau-Bauteile: %1 auf %2 erhöht</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1: %2 geschrieben, jetzt %3 (%4 Gegenstände)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1: %2 geschrieben, jetzt %3 bis %4 (%5 Gegenstände)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1: %2 geschrieben, jetzt %3</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1: %2 geschrieben, jetzt %3 bis %4</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>ein anderes Programm hat die Datei geöffnet (schließe das Spiel und den Emulator und versuche es dann erneut)</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>Die Werte in %1 bleiben, wie sie auf dem Datenträger sind.</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>Diese Werte ändern sich in %1:</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>ursprüngliche Speicherdatei umbenannt in:
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>geänderte Speicherdaten gesichert als:
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>geänderte Speicherdaten geschrieben als:
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>automatisch gelöscht: %1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>Um diesen Schreibvorgang rückgängig zu machen, klicke in der Slot-Tabelle bei %1 auf „Backups...“ und stelle %2 wieder her, den vom Spiel geschriebenen Spielstand, den er ersetzt hat.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>Um diesen Schreibvorgang rückgängig zu machen, klicke in der Slot-Tabelle bei %1 auf „Backups...“ und stelle %2 wieder her, den Spielstand, den er ersetzt hat; die vom Spiel selbst geschriebenen Spielstände sind dort die %3-Backups.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>Um diesen Schreibvorgang rückgängig zu machen, klicke in der Slot-Tabelle bei %1 auf „Backups...“ und stelle das Backup wieder her, das nach %2 aufgeführt ist.</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>Um diesen Schreibvorgang rückgängig zu machen, lege %1 wieder an die Stelle von %2; %3 daneben enthält, was geschrieben wurde.</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>Um diesen Schreibvorgang rückgängig zu machen, lege ein älteres Backup neben %1 wieder an seine Stelle; %2 enthält, was geschrieben wurde.</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>Das Spiel hat diesen Slot vor weniger als einer Minute gespeichert und läuft vielleicht noch: Schließe es vor dem Schreiben, sonst macht sein nächstes Speichern die Änderungen rückgängig</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>Das Spiel hat diesen Slot vor %n Minute gespeichert und läuft vielleicht noch: Schließe es vor dem Schreiben, sonst macht sein nächstes Speichern die Änderungen rückgängig</numerusform>
            <numerusform>Das Spiel hat diesen Slot vor %n Minuten gespeichert und läuft vielleicht noch: Schließe es vor dem Schreiben, sonst macht sein nächstes Speichern die Änderungen rückgängig</numerusform>
        </translation>
    </message>
</context>
</TS>
