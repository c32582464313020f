<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Taal (vanaf de volgende start):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Taal van het systeem</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>Opzoeken waar het programma zijn bestanden bewaart...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>De taal kon niet worden onthouden:</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>Vanaf de volgende start gebruikt het programma de taal van het systeem.</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>Vanaf de volgende start gebruikt het programma %1.</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>Versie %1.</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>Dit programma is vrije software onder de %1; de volledige tekst staat in het bestand %2 dat bij het programma hoort.</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>De map met saveslots die je kiest, wordt onthouden in het bestand %1.</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>De back-ups staan naast elk %1 in de bijbehorende slotmap: de door de game geschreven save als %2, voordat het programma die voor het eerst overschrijft, en elke save die het programma schrijft als %3.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>origineel van de game</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>geschreven door deze app</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>hartjes: %1, pijlen: %2, roepies: %3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>kan niet worden teruggezet: %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>wordt gelezen...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>Back-ups van %1 worden gelezen...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>De hier geopende save is van %1 en heeft wijzigingen die nog niet zijn weggeschreven</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>Schrijf ze weg of gooi ze weg voordat je een back-up van dit slot terugzet</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>De lijst met back-ups van %1 kon niet worden gelezen</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>Er zijn geen back-ups in %1</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>Back-up %1 wordt gelezen...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>De back-up kon niet worden teruggezet</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>Er is niets weggeschreven</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>Back-ups worden gelezen...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>De back-up %1 kan niet worden teruggezet</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>%1 terugzetten naar de back-up van %2?</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>Het huidige bestand %1 (%2) wordt eerst bij de back-ups bewaard, zodat je dit terugzetten op dezelfde manier ongedaan kunt maken.</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>geen save van deze game</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>%1 heeft nu geen %2: dat wordt opnieuw aangemaakt uit deze back-up.</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>Terugzetten van back-up geannuleerd</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>%1 wordt teruggezet uit de back-up...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>huidig savebestand bewaard als:
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>De game heeft %1 op %2 opgeslagen, nadat de lijst met back-ups was gelezen</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>Er is niets teruggezet: de nieuwere save blijft zoals hij is</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>Open de back-ups opnieuw als je hem toch wilt vervangen</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>Terugzetten van de back-up mislukt</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>Het savebestand is intact: het bevat óf de oude save óf de teruggezette</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>huidig savebestand is door deze app geschreven; de kopie %1 bewaart het</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>teruggezette savegegevens als back-up bewaard als:
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>%1 teruggezet uit de back-up:
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>automatisch verwijderd: %1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Verwijderen van oude back-ups mislukt</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>De back-up is teruggezet</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>De save die uit %1 geopend was, is gesloten: het bestand is vervangen</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>In %1 is niets teruggezet, omdat het venster veranderde terwijl het terugzetten werd voorbereid; open de back-ups van het slot opnieuw om er een terug te zetten.</translation>
    </message>
</context>
<context>
    <name>ButtonShowHide</name>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
</context>
<context>
    <name>ByteData</name>
    <message>
        <source>the requested byte pattern was found more than once</source>
        <translation>het gezochte bytepatroon is meer dan één keer gevonden</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>het gezochte bytepatroon is niet gevonden</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>Het schrijven wordt afgerond voordat het venster sluit: even geduld...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>Het schrijven wacht al %1 seconden tot de schijf antwoordt over %2. Het savebestand is hoe dan ook intact: het wordt in één stap vervangen, dus het bevat óf de oude save óf de nieuwe, en de volgende keer schrijven ruimt alles op wat ernaast is achtergebleven. Het programma toch afsluiten?</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>Het schrijven was klaar vóór je antwoord, dus je antwoord is niet gebruikt.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>Herstelt de duurzaamheid van zwaarden, bogen en schilden en vult voorwerpen aan in de save van TOTK, gespeeld in een emulator.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Gebruik: %1 [optie]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>Zonder optie opent het programma zijn venster.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>De map met saveslots die je kiest, wordt onthouden in het bestand %1 in de map van waaruit het programma is gestart, als dat bestand daar staat, en anders in %2.</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>Gestart vanuit deze map gebruikt het programma %1.</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>Voordat het programma een door de game geschreven save voor het eerst overschrijft, bewaart het die naast %1 als %2, en elke save die het zelf schrijft als %3; met de knop “%4” in de slottabel zet je er een terug.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1: “%2” is geen optie van dit programma; “%3” toont de opties.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Deze hulp tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>De versie van het programma tonen en stoppen.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>Wijzigingen schrijven</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Wijzigingen weggooien</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Blijven</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>De schijf is vol: maak er wat ruimte vrij en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>Maak het bestand schrijfbaar en probeer het dan opnieuw: haal in Verkenner bij Eigenschappen het vinkje bij “Alleen-lezen” weg, of zet bij een geheugenkaart het schuifje van de schrijfbeveiliging uit.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>Maak het bestand schrijfbaar en probeer het dan opnieuw: geef jezelf schrijfrechten bij de eigenschappen in je bestandsbeheerder, of zet bij een geheugenkaart het schuifje van de schrijfbeveiliging uit.</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>Een ander programma gebruikt het bestand: sluit de emulator af en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>Je mag dit bestand of deze map niet gebruiken: controleer de machtigingen bij Eigenschappen of gebruik een eigen map, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>Het bestand of de map ontbreekt of is verplaatst: controleer of het er nog is en of de schijf is aangesloten, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>Probeer het opnieuw; blijft het mislukken, controleer dan of de schijf is aangesloten en werkt.</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>kon %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kon %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>kon %1 niet kopiëren: %2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>kon %1 niet naar de schijf wegschrijven: %2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>kon %1 niet hernoemen: %2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>kon %1 niet vervangen: %2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>kon %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>kon de map %1 niet aanmaken: %2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>kon de inhoud van %1 niet opvragen: %2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>kon %1 niet onderzoeken: %2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>kon de wijzigingstijd van %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>kon de wijzigingstijd van %1 niet instellen: %2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>kon de machtigingen van %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>kon de eigenaar van %1 niet instellen: %2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>kon de koppeling %1 niet volgen: %2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>kon %1 niet omzetten naar een absoluut pad: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>het bestand is %1 bytes, groter dan een save kan zijn (hooguit %2 bytes)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>Er ging iets onverwachts mis: %1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>Mapkeuze</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>Kies of bevestig de bovenliggende map met je TOTK-saveslots.
Deze map staat tussen de mappen van je emulator. Klik op “Info over het
kiezen van de map” voor meer informatie.</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>Gekozen map</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>Map bevestigen
en doorgaan</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>Info over het
kiezen van de map</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>Nieuwe map
kiezen</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>Liever een los
savebestand kiezen</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>Saveslots automatisch zoeken</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>Klik op de knoppen om voorwerpen te herstellen en aan te vullen</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>Klik op deze knoppen om de duurzaamheid
van wapens en je hartjes te herstellen</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>Klik op deze knoppen om pijlen, roepies
en materialen aan te vullen. Of sla ze over
om je avontuur authentieker te houden.</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>Spelbrekeroptie
aan/uit zetten om grote
getallen in te voeren</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>Spelbreker
aan</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>Spelbreker
uit</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>Savegegevens wegschrijven of weggooien</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>Wijzigingen naar
savebestand schrijven</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>Wijzigingen weggooien
en terug</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>Wijzigingen weggooien en
savebestand opnieuw openen</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>Ongedaan gemaakte wijzigingen
opnieuw toepassen</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
</context>
<context>
    <name>FrameForProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>Klik op “Savebestand uit nieuwste slot openen” of “Openen uit oudere slots toestaan”
De game gebruikt slot_00 tot en met slot_05 in een volgorde die voor ons willekeurig is.
Meestal kun je de slotnaam negeren en gewoon “Savebestand uit nieuwste slot openen” kiezen</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation>Wijzigingsdatum</translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation>Gewijzigd door</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Hartjes</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pijlen</translation>
    </message>
    <message>
        <source>Rupees</source>
        <translation>Roepies</translation>
    </message>
    <message>
        <source>Hearts of %1: %2</source>
        <translation>Hartjes van %1: %2</translation>
    </message>
    <message>
        <source>Arrows of %1: %2</source>
        <translation>Pijlen van %1: %2</translation>
    </message>
    <message>
        <source>Rupees of %1: %2</source>
        <translation>Roepies van %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>wordt gelezen...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>Saveslottabel</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>Savebestand uit
nieuwste slot openen</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>Terug naar
mapkeuze</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>Openen uit oudere
slots toestaan</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>Openen uit oudere
slots blokkeren</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>Back-ups van nieuwste slot...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>de game</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>deze app</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>bestand niet gevonden</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>niet leesbaar</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>fout bij het interpreteren van de statuscode</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>Savebestand openen</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Back-ups...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>niet leesbaar: %1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>Afsluiten tijdens het schrijven</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>Ongedaan gemaakte wijzigingen opnieuw toepassen</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>Saveslots gevonden</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>Er zijn saveslots in meerdere mappen gevonden, de map met de nieuwste save eerst.
Kies de map die je wilt gebruiken:</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>Deze map gebruiken</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>Back-ups van %1</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>De back-ups van %1, de nieuwste eerst. Kies er een om terug te zetten:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>Niet weggeschreven wijzigingen</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>De geopende save heeft wijzigingen die nog niet naar het savebestand zijn geschreven.

Nu wegschrijven, weggooien of in het programma blijven?</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>Geen saveslots gevonden</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>Kies de map van de portable emulator</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>savebestanden (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>alle bestanden (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>Geen waarde ingesteld voor “%1”</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>Info over het kiezen van de bovenliggende map van de TOTK-saveslots</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>De bovenliggende map van de TOTK-saveslots bevat submappen met de namen: %1, %2, %3 enz.</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>Waarschijnlijk moet je in Windows “Verborgen items” laten weergeven.</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>Het pad naar de map kan er zo uitzien: %1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>Of zo: %1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>Je emulator maakt de bovenliggende map van de TOTK-saveslots misschien twee keer aan: de eerste met de naam “%1” en de andere met de naam “%2”.</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>In onze tests werkte deze map wel:
%1
maar deze map niet:
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>In het volgende venster kies je de bovenliggende map met de TOTK-saveslots. %1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>Kies de map met de saveslots. Voorbeeldpad: %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WAARSCHUWING</translation>
    </message>
    <message>
        <source>There is always a risk of data loss when using tools like this. By using this app you are accepting responsibility for any data loss.

This app will attempt to:
- Create a backup of the current save file
- Write a new save file
- Delete older backup files in some cases</source>
        <translation>Bij programma&apos;s als dit is er altijd een risico op gegevensverlies. Door deze app te gebruiken, neem je de verantwoordelijkheid voor elk gegevensverlies.

Deze app zal proberen om:
- een back-up van het huidige savebestand te maken
- een nieuw savebestand te schrijven
- in sommige gevallen oudere back-upbestanden te verwijderen</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>Op Linux en het Steam Deck bewaart de emulator zijn gegevens meestal in %1, of in %2 als hij als Flatpak-app is geïnstalleerd.</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>Het pad naar de map kan er dan zo uitzien: %1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>Een emulator die zijn gegevens op de SD-kaart bewaart, heeft ze onder %1, in de map van de kaart.</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>Mappen waarvan de naam met een punt begint, zoals %1 en %2, zijn verborgen; de mapkiezer van dit programma toont ze wel.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>De knop “%1” doorzoekt al deze plekken voor je.</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>Op Windows bewaart de emulator zijn gegevens in de verborgen map %1, oftewel %2.</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>Typ %1 in de adresbalk van de mapkiezer en druk op Enter om daar te komen.</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>De emulator kan je de map ook laten zien: klik in zijn lijst met games met de rechtermuisknop op de game, kies het item dat de locatie van de savegegevens opent, en kopieer dan het pad uit de adresbalk van het venster dat opengaat.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>De knop “%1” doorzoekt %2 en %3 voor je.</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>kan de knopafbeelding %1 niet laden (%2)</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>de knopafbeelding %1 is %2x%3 pixels; die moet %4x%4 pixels zijn</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1: na --language moet een taal volgen: %2.</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1: het programma ondersteunt “%2” niet; beschikbaar: %3.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>Deze taal gebruiken in plaats van die van het systeem: %1.</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>Als de optie meer dan eens wordt gegeven, telt de laatste.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>Er wordt een save geschreven: wacht tot dat klaar is en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>Het zoeken naar saveslots is geannuleerd</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>Het lezen is geannuleerd.</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>bytepatroon: %1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>locatie: %1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>waarde: %1</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wordt geopend...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>%1 kan niet worden geopend: het kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>Kon niet openen: %1, het bestand ontbreekt</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>Het savebestand kon niet worden geopend</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>Het lijkt geen geldig savebestand voor deze game te zijn</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>Savegegevens geopend uit: %1 in map: %2</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>Er kon niet worden gecontroleerd of de game heeft opgeslagen over wat dit programma schreef</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>Kon niet openen: %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Het bestand kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>Kon niet openen: %1, het bestand kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>De wijzigingen die dit programma op %2 naar %1 schreef, zijn verloren gegaan: de game heeft er op %3 overheen opgeslagen</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>De game draaide nog in de emulator en zette bij het opslaan zijn eigen waarden terug</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>Zo houd je de wijzigingen: sluit de game in de emulator af, open dit slot, pas de wijzigingen opnieuw toe, schrijf ze weg, start dan de game en laad het slot</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>“Ongedaan gemaakte wijzigingen opnieuw toepassen” voert hetzelfde herstellen en aanvullen nog een keer uit; schrijf daarna weg zoals gewoonlijk</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>hartjes: %1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>max. hartjes: %1</translation>
    </message>
    <message>
        <source>arrows: %1</source>
        <translation>pijlen: %1</translation>
    </message>
    <message>
        <source>rupees: %1</source>
        <translation>roepies: %1</translation>
    </message>
    <message>
        <source>Error: no save data is loaded</source>
        <translation>Fout: er zijn geen savegegevens geladen</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>Er zijn geen ongedaan gemaakte wijzigingen om opnieuw toe te passen</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>De wijzigingen die dit programma op %1 schreef en die door het opslaan van de game ongedaan zijn gemaakt, opnieuw toepassen?</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>Ze worden toegepast op de hier geopende save; er wordt pas iets weggeschreven als jij dat doet.</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>waardefout: %1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>waardefout:</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>Er zijn geen wijzigingen om weg te schrijven</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>Wegschrijven van wijzigingen geannuleerd</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wordt geschreven...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>De nieuwere save kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>Het nieuwere bestand lijkt geen geldig savebestand voor deze game te zijn</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>Wegschrijven van de save mislukt</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>Wegschrijven van de save mislukt: %1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>De save is nog open met al zijn wijzigingen; er is niets verloren. Je kunt het wegschrijven opnieuw proberen.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Verwijderen van oude back-ups mislukt</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>Verwijderen van oude back-ups mislukt: %1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>De save is weggeschreven en is nog open met al zijn wijzigingen.</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>De game heeft dit slot op %1 opgeslagen, nadat het was geopend</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>De game heeft dit savebestand op %1 opgeslagen, nadat het was geopend</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>De hier geopende save blijft bewaard met zijn wijzigingen; er is niets weggeschreven</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>De nieuwere save is geopend en de %n hier gemaakte wijziging is er opnieuw op toegepast; er is niets weggeschreven</numerusform>
            <numerusform>De nieuwere save is geopend en de %n hier gemaakte wijzigingen zijn er opnieuw op toegepast; er is niets weggeschreven</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>Schrijf opnieuw weg om ze te houden</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>Er zijn geen wijzigingen om weg te gooien</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>De hier geopende save heeft wijzigingen die nog niet zijn weggeschreven: schrijf ze weg of gooi ze weg voordat je een andere save opent.</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1 is pas gelezen toen het venster al naar iets anders was gegaan, dus het is niet geopend.</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>Het antwoord is niet gebruikt: de geopende save is veranderd terwijl de vraag openstond.</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>Het aanvullen is niet gelukt.</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>Aanvullen klaar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>Geen grafische omgeving gevonden: %1 is een desktopprogramma en heeft een venstersysteem nodig.
Start het op een computer zonder scherm met een virtueel scherm:
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>Geen grafische omgeving gevonden: %1 is een desktopprogramma en heeft een venstersysteem nodig.
Start het op een computer zonder scherm met een virtueel scherm, vanuit de hoofdmap van het project:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>%1 kon zijn venster niet openen (zie de melding hierboven).
Als deze computer geen scherm heeft, start het dan met een virtueel scherm:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>%1 kon zijn venster niet openen (zie de melding hierboven).
Als deze computer geen scherm heeft, start het dan met een virtueel scherm, vanuit de hoofdmap van het project:
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>Geen grafische omgeving gevonden voor %1: het resultaat is alleen als tekst getoond.</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 kon niet starten: %2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>het onthouden pad is geen map: %1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>de onthouden map bevat geen saveslots: %1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>er is geen map onthouden</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>het bestand dat hem onthoudt, bevat geen pad als tekst</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>Duurzaamheid zwaarden
herstellen</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>duurzaamheid van zwaarden</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>Duurzaamheid bogen
herstellen</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>duurzaamheid van bogen</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>Duurzaamheid schilden
herstellen</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>duurzaamheid van schilden</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>Hartjes aanvullen</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>hartjes aanvullen</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>Pijlen aanvullen</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>pijlen aanvullen</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>Roepies aanvullen</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>roepies aanvullen</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>Materialen aanvullen</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>materialen aanvullen</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>Zonai-apparaten aanvullen</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>Zonai-apparaten aanvullen</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>%1 van %2 voorwerpen aangepast</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>Hartjes aangevuld van: %1 naar: %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>Geen wijziging in hartjes: %1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>Hartjes verlaagd van: %1 naar: %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>Pijlen aangevuld van: %1 naar: %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>Geen wijziging in pijlen: %1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>Pijlen verlaagd van: %1 naar: %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>Roepies aangevuld van: %1 naar: %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>Geen wijziging in roepies: %1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>Roepies verlaagd van: %1 naar: %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>Duurzaamheid van alle zwaarden hersteld tot minstens: %1</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>Duurzaamheid van alle bogen hersteld tot minstens: %1</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>Duurzaamheid van alle schilden hersteld tot minstens: %1</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>Alle materialen aangevuld tot minstens: %1</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>Alle Zonai-apparaten aangevuld tot minstens: %1</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>het is geen save van deze game</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>het kon niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>aantal pijlen valt buiten het bereik: %1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>aantal roepies valt buiten het bereik: %1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>aantal van een materiaal valt buiten het bereik: %1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>aantal van een Zonai-apparaat valt buiten het bereik: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>het bestand bleef veranderen tijdens het lezen (misschien is de game aan het opslaan)</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>het savebestand %1 is sinds het openen opnieuw geschreven</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>Klik op “Info over het kiezen van de map” om te zien waar je ze vindt, en daarna op “Nieuwe map kiezen”</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>Zoeken naar saveslots...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>%1 wordt doorzocht  (%2 items bekeken)</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>Geen saveslots gevonden in: %1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>Er zijn ook saveslots gevonden in: %1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>De map die intussen is gekozen, blijft behouden</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>Geen saveslots gevonden. Er is gezocht in:</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>Er zijn geen saveslots gevonden op de gebruikelijke plekken.

Als je emulator een portable versie is (die zijn gegevens bewaart in een map “user” naast het programma), kan ook die map worden doorzocht.

Een map kiezen om te doorzoeken?</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>De gekozen map kon niet worden doorzocht</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>Er zijn geen saveslots gevonden op de gebruikelijke plekken.</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>Klik om ze te vinden op “Saveslots automatisch zoeken” en doorzoek een map naar keuze, of kies de map met “Nieuwe map kiezen”; “Info over het kiezen van de map” vertelt waar de emulator ze bewaart.</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>Er zijn %1 mappen met saveslots gevonden; die met de nieuwste save wordt getoond. Klik op “Saveslots automatisch zoeken” om een andere te kiezen</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>Het zoeken is gestopt na %1 items; dieper liggende mappen zijn niet doorzocht</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>Het zoeken is gestopt bij de tijdslimiet van %1 milliseconden; dieper liggende mappen zijn niet doorzocht</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>Het zoeken heeft %1 opgegeven: er kwam binnen %2 milliseconden geen antwoord; er is niets in doorzocht</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>Het zoeken heeft %1 overgeslagen: daar is een netwerkshare of een user-space-bestandssysteem gekoppeld</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>Kies hem met “Nieuwe map kiezen” om de saveslots erin te gebruiken</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>nog geen save, %n slot</numerusform>
            <numerusform>nog geen save, %n slots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>nieuwste save van %1, %n slot</numerusform>
            <numerusform>nieuwste save van %1, %n slots</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>Er is geen map gekozen; de map van de saveslots is NIET gewijzigd</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>De map van de saveslots kon niet worden geladen</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>Er is een fout opgetreden bij het laden van de map van de saveslots</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>De map van de saveslots is NIET gewijzigd</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>Saveslots worden gelezen...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>De onthouden map met saveslots wordt gecontroleerd...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>Map van de saveslots geladen</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>Saveslots worden gezocht...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>De onthouden map kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>De onthouden map %1 ontbreekt: zit de SD-kaart erin, of is de map verplaatst?</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>De onthouden map %1 is geen map.</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>De onthouden map %1 bevat geen slotmappen meer.</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>De onthouden map %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>%1 wordt gecontroleerd op saveslots...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>De gekozen map kon niet worden gecontroleerd op saveslots</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>De gekozen map bevat geen saveslots</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>De map van de saveslots is ingesteld</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>De map van de saveslots kon niet worden onthouden voor de volgende start</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>Saveslots gevonden in: %1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>Klik op “Map bevestigen en doorgaan” om ze te gebruiken</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>De slottabel kon niet worden vernieuwd</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>De map van de saveslots is niet ingesteld</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>Saveslots die niet konden worden gelezen, worden in de slottabel zo aangegeven</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>Slottabel vernieuwd</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>Er is geen saveslot om te openen: de slottabel is leeg</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>Er is geen saveslot op positie %1 van de slottabel</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>De saveslots in %1 zijn pas gelezen toen het venster al naar iets anders was gegaan, dus ze worden niet getoond.</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>het bestand ontbreekt</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>De waarden van de saveslots worden gelezen...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>De waarden van %1 konden niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>De map kon niet worden gecontroleerd op saveslots</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>De map %1 bevat geen slotmappen.</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>Geef de map van de saveslots op met %1, of kies hem één keer in het venster.</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>De saveslots konden niet worden gelezen</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>De map %1 bevat geen saveslots.</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>Er is geen saveslot %1 in %2.</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>Het slot %1 bevat geen savebestand.</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>Het slot %1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>Niets te wijzigen in %1: de waarden zijn al zo.</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>Er is niets weggeschreven: voer de opdracht opnieuw uit met %1 om deze wijzigingen weg te schrijven.</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>De game heeft %1 op %2 opgeslagen, nadat het was gelezen; er is niets weggeschreven.</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>Sluit de game in de emulator af en voer de opdracht dan opnieuw uit.</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>Wegschrijven van de save mislukt</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>Er is niets verloren; je kunt de opdracht opnieuw uitvoeren.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Verwijderen van oude back-ups mislukt</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>De save is weggeschreven.</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1: na %2 moet een waarde volgen.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1: “%2” is geen optie en ook geen soort om te herstellen; “%3” toont ze.</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1: %2 is twee keer opgegeven.</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1: bij %2 hoort geen aantal.</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1: het aantal voor %2 moet een geheel getal van 0 tot en met %3 zijn, niet “%4”.</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1: noem minstens één soort om te herstellen, bijvoorbeeld “%2”.</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>Aanvullen zonder venster: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1, %2, %3, %4, %5, %6, %7 of %8</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND (de soort) is %1; zonder N worden pijlen verhoogd naar %2, roepies naar %3, materialen naar %4 en Zonai-apparaten naar %5.</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>Het wijzigt het nieuwste slot in de onthouden map, of het slot dat met %1 is opgegeven in de map die met %2 is opgegeven; zonder %3 toont het alleen wat er zou veranderen, en met %3 schrijft het weg met dezelfde back-ups als het venster.</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>Met %1 toont het de uitkomst ook in een klein venster, voor de gamemodus van het Steam Deck.</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>Het stopt met status %1 als het heeft weggeschreven, niets te wijzigen vond of alleen de wijzigingen toonde, met %2 als er iets mislukte, en met %3 als de opdrachtregel niet klopt.</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>duurzaamheid van zwaarden</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>duurzaamheid van alle zwaarden herstellen</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>zwaarden: %1 hersteld</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>duurzaamheid van bogen</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>duurzaamheid van alle bogen herstellen</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>bogen: %1 hersteld</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>duurzaamheid van schilden</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>duurzaamheid van alle schilden herstellen</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>schilden: %1 hersteld</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>hartjes</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>hartjes volledig aanvullen</translation>
    </message>
    <message>
        <source>hearts %1 → %2</source>
        <translation>hartjes %1 → %2</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>pijlen</translation>
    </message>
    <message>
        <source>raise arrows to %1</source>
        <translation>pijlen verhogen naar %1</translation>
    </message>
    <message>
        <source>arrows %1 → %2</source>
        <translation>pijlen %1 → %2</translation>
    </message>
    <message>
        <source>rupees</source>
        <translation>roepies</translation>
    </message>
    <message>
        <source>raise rupees to %1</source>
        <translation>roepies verhogen naar %1</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>roepies %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>materialen</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>alle materialen verhogen naar %1</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>materialen: %1 verhoogd naar %2</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>Zonai-apparaten</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>alle Zonai-apparaten verhogen naar %1</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>Zonai-apparaten: %1 verhoogd naar %2</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1: %2 weggeschreven, nu %3 (%4 voorwerpen)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1: %2 weggeschreven, nu %3 tot %4 (%5 voorwerpen)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1: %2 weggeschreven, nu %3</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1: %2 weggeschreven, nu %3 tot %4</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>een ander programma heeft het bestand open (sluit de game en de emulator af en probeer het dan opnieuw)</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>De waarden in %1 blijven zoals ze op de schijf staan.</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>Deze waarden veranderen in %1:</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>oorspronkelijk savebestand hernoemd naar:
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>gewijzigde savegegevens als back-up bewaard als:
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>gewijzigde savegegevens weggeschreven als:
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>automatisch verwijderd: %1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>Om dit wegschrijven ongedaan te maken, klik je in de slottabel bij %1 op “Back-ups...” en zet je %2 terug, de door de game geschreven save die erdoor is vervangen.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>Om dit wegschrijven ongedaan te maken, klik je in de slottabel bij %1 op “Back-ups...” en zet je %2 terug, de save die erdoor is vervangen; de saves die de game zelf heeft geschreven, zijn daar de %3-back-ups.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>Om dit wegschrijven ongedaan te maken, klik je in de slottabel bij %1 op “Back-ups...” en zet je de back-up terug die na %2 in de lijst staat.</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>Om dit wegschrijven ongedaan te maken, zet je %1 terug in plaats van %2; %3 ernaast bevat wat er is weggeschreven.</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>Om dit wegschrijven ongedaan te maken, zet je een oudere back-up naast %1 terug op zijn plaats; %2 bevat wat er is weggeschreven.</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>De game heeft dit slot minder dan een minuut geleden opgeslagen en draait misschien nog: sluit hem af voordat je wegschrijft, anders maakt de volgende save de wijzigingen ongedaan</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>De game heeft dit slot %n minuut geleden opgeslagen en draait misschien nog: sluit hem af voordat je wegschrijft, anders maakt de volgende save de wijzigingen ongedaan</numerusform>
            <numerusform>De game heeft dit slot %n minuten geleden opgeslagen en draait misschien nog: sluit hem af voordat je wegschrijft, anders maakt de volgende save de wijzigingen ongedaan</numerusform>
        </translation>
    </message>
</context>
</TS>
