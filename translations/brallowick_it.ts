<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Lingua (dal prossimo avvio):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>La lingua del sistema</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>Ricerca della cartella in cui il programma tiene i suoi file...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>Non è stato possibile memorizzare la lingua:</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>Dal prossimo avvio, il programma userà la lingua del sistema.</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>Dal prossimo avvio, la lingua del programma sarà: %1.</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>Versione %1.</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>Questo programma è software libero distribuito sotto la %1; il testo completo si trova nel file %2 fornito con il programma.</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>La cartella degli slot di salvataggio che scegli viene memorizzata nel file %1.</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>I backup vengono tenuti accanto a ogni %1, nella cartella del suo slot: il salvataggio scritto dal gioco come %2, prima che il programma lo sovrascriva per la prima volta, e ogni salvataggio scritto dal programma come %3.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>salvataggio originale del gioco</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>scritto da questo programma</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>cuori: %1, frecce: %2, rupie: %3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>non ripristinabile: %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lettura...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>Lettura dei backup di %1...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>Il salvataggio aperto qui è di %1 e ha modifiche non scritte</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>Scrivile o scartale prima di ripristinare un backup di questo slot</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>Impossibile elencare i backup di %1</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>Non ci sono backup in %1</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>Lettura del backup %1...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>Non è stato possibile ripristinare il backup</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>Non è stato scritto nulla</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>Lettura dei backup...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>Il backup %1 non può essere ripristinato</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>Ripristinare %1 dal suo backup del %2?</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>Prima, il file %1 attuale (%2) viene conservato tra i backup, così potrai annullare questo ripristino allo stesso modo.</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>non è un salvataggio di questo gioco</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>Al momento %1 non ha un %2: verrà ricreato da questo backup.</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>Ripristino del backup annullato</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>Ripristino di %1 dal suo backup...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>file di salvataggio attuale conservato come:
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>Il gioco ha salvato %1 il %2, dopo che i backup sono stati elencati</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>Non è stato ripristinato nulla: il salvataggio più recente resta com&apos;è</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>Riapri i backup per ripristinarne uno al suo posto</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>Il ripristino del backup non è riuscito</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>Il file di salvataggio è integro: contiene il salvataggio di prima oppure quello ripristinato</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>il file di salvataggio attuale era stato scritto da questo programma; la sua copia %1 lo conserva</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>copia di backup dei dati ripristinati:
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>%1 ripristinato dal backup:
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>eliminato automaticamente: %1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>L&apos;eliminazione dei vecchi backup non è riuscita</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>Il backup è stato ripristinato</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>Il salvataggio aperto da %1 è stato chiuso: il suo file è stato sostituito</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>Non è stato ripristinato nulla in %1, perché la finestra è cambiata mentre si preparava il ripristino; apri di nuovo i suoi backup per ripristinarne uno.</translation>
    </message>
</context>
<context>
    <name>ButtonShowHide</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
</context>
<context>
    <name>ByteData</name>
    <message>
        <source>the requested byte pattern was found more than once</source>
        <translation>la sequenza di byte cercata è stata trovata più di una volta</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>la sequenza di byte cercata non è stata trovata</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>Completamento della scrittura prima di chiudere la finestra: attendi...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>La scrittura aspetta da %1 secondi che il disco risponda per %2. Il file di salvataggio resta comunque integro: viene sostituito in un solo passaggio, quindi contiene il vecchio salvataggio oppure quello nuovo, e la prossima scrittura rimuove ciò che fosse rimasto accanto. Chiudere comunque il programma?</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>La scrittura è terminata prima della tua risposta, che quindi non è stata usata.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>Ripristina la resistenza di spade, archi e scudi e ricarica gli oggetti nel salvataggio di TOTK giocato in un emulatore.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Uso: %1 [opzione]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>Senza opzioni, il programma apre la sua finestra.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>La cartella degli slot di salvataggio che scegli viene memorizzata nel file %1 della cartella da cui è stato avviato il programma, se quel file c&apos;è, altrimenti in %2.</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>Avviato da questa cartella, il programma usa %1.</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>Prima di sovrascrivere per la prima volta un salvataggio scritto dal gioco, il programma lo conserva accanto a %1 come %2, e ogni salvataggio che scrive come %3; il pulsante &quot;%4&quot; della tabella degli slot ne ripristina uno.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1: &quot;%2&quot; non è un&apos;opzione di questo programma; &quot;%3&quot; elenca le opzioni.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Mostra la versione del programma ed esci.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>Scrivi le modifiche</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Scarta le modifiche</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Resta</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>Il disco è pieno: libera un po&apos; di spazio, poi riprova.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>Rendi il file scrivibile, poi riprova: togli la spunta da &quot;Sola lettura&quot; nelle sue Proprietà in Esplora file oppure, su una scheda di memoria, sposta l&apos;interruttore di blocco su sbloccato.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>Rendi il file scrivibile, poi riprova: datti il permesso di scrittura nelle sue Proprietà nel gestore di file oppure, su una scheda di memoria, sposta l&apos;interruttore di blocco su sbloccato.</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>Un altro programma sta usando il file: chiudi l&apos;emulatore, poi riprova.</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>Non hai il permesso di usare questo file o questa cartella: controlla i permessi nelle sue Proprietà o usa una cartella tua, poi riprova.</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>Il file o la cartella non c&apos;è più o è stato spostato: controlla che sia ancora lì e che il suo disco sia collegato, poi riprova.</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>Riprova; se il problema persiste, controlla che il disco sia collegato e funzionante.</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>impossibile copiare %1: %2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>impossibile completare la scrittura di %1 sul disco: %2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>impossibile rinominare %1: %2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>impossibile eliminare %1: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>impossibile elencare %1: %2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>impossibile esaminare %1: %2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>impossibile leggere la data di modifica di %1: %2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>impossibile impostare la data di modifica di %1: %2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>impossibile leggere i permessi di %1: %2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>impossibile impostare il proprietario di %1: %2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>impossibile seguire il collegamento %1: %2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>impossibile ricavare il percorso completo di %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>il file è di %1 byte, più grande di quanto possa essere un salvataggio (al massimo %2 byte)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>Si è verificato un problema imprevisto: %1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>Scelta della cartella</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>Scegli o conferma la cartella che contiene i tuoi slot di salvataggio di TOTK.
Questa cartella si trova tra le cartelle del tuo emulatore. Clicca su
&quot;Info sulla scelta della cartella&quot; per saperne di più.</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>Cartella scelta</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>Conferma la cartella
e continua</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>Info sulla scelta
della cartella</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>Scegli un&apos;altra
cartella</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>Scegli invece un singolo
file di salvataggio</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>Trova gli slot automaticamente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>Clicca sui pulsanti per ripristinare e ricaricare gli oggetti del gioco</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>Clicca su questi pulsanti per ripristinare
la resistenza delle armi e i cuori</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>Clicca su questi pulsanti per ricaricare frecce,
rupie e materiali. Oppure ignorali per
una partita più autentica.</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>Attiva/disattiva la
modalità guastafeste per
inserire numeri grandi</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>Attiva la modalità
guastafeste</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>Disattiva la modalità
guastafeste</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>Scrivi o scarta le modifiche al salvataggio</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>Scrivi le modifiche
nel file di salvataggio</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>Scarta le modifiche
e torna indietro</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>Scarta le modifiche e
riapri il salvataggio</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>Riapplica le
modifiche annullate</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
</context>
<context>
    <name>FrameForProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>Clicca su &quot;Apri il salvataggio dallo slot più recente&quot; o su &quot;Attiva l&apos;apertura dagli slot più vecchi&quot;
Il gioco usa gli slot da slot_00 a slot_05 in un ordine che per noi è casuale.
Di solito puoi ignorare il nome dello slot e cliccare semplicemente su &quot;Apri il salvataggio dallo slot più recente&quot;</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation>Modificato da</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>Rupees</source>
        <translation>Rupie</translation>
    </message>
    <message>
        <source>Hearts of %1: %2</source>
        <translation>Cuori di %1: %2</translation>
    </message>
    <message>
        <source>Arrows of %1: %2</source>
        <translation>Frecce di %1: %2</translation>
    </message>
    <message>
        <source>Rupees of %1: %2</source>
        <translation>Rupie di %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lettura...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>Tabella degli slot di salvataggio</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>Apri il salvataggio
dallo slot più recente</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>Torna alla scelta
della cartella</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>Attiva l&apos;apertura
dagli slot più vecchi</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>Disattiva l&apos;apertura
dagli slot più vecchi</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>Backup dello slot più recente...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>il gioco</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>questo programma</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file non trovato</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>errore nell&apos;interpretare il codice di stato</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>Apri il salvataggio</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Backup...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illeggibile: %1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>Uscire durante una scrittura</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>Riapplica le modifiche annullate</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>Slot di salvataggio trovati</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>Sono stati trovati slot di salvataggio in più cartelle, prima quella con il salvataggio più recente.
Scegli la cartella da usare:</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>Usa questa cartella</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>Backup di %1</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>I backup di %1, a partire dal più recente. Scegline uno da ripristinare:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Ripristina un backup</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>Modifiche non scritte</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>Il salvataggio aperto ha modifiche che non sono state scritte nel file di salvataggio.

Vuoi scriverle ora, scartarle o restare nel programma?</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>Nessuno slot di salvataggio trovato</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>Scegli la cartella dell&apos;emulatore portatile</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>file di salvataggio (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>tutti i file (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>Valore non impostato: %1</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>Info sulla scelta della cartella che contiene gli slot di salvataggio di TOTK</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>La cartella che contiene gli slot di salvataggio di TOTK ha sottocartelle chiamate %1, %2, %3 ecc.</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>Probabilmente dovrai attivare la visualizzazione degli &quot;Elementi nascosti&quot; nelle impostazioni di Windows.</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>Il percorso della cartella potrebbe essere simile a: %1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>Oppure simile a: %1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>Il tuo emulatore potrebbe duplicare la cartella che contiene gli slot di TOTK: una chiamata &quot;%1&quot; e l&apos;altra &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>Nelle nostre prove, questa cartella ha funzionato:
%1
mentre questa non ha funzionato:
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>La prossima finestra ti chiederà di scegliere la cartella che contiene gli slot di salvataggio di TOTK. %1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>Scegli la cartella che contiene gli slot di salvataggio. Percorso di esempio: %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>There is always a risk of data loss when using tools like this. By using this app you are accepting responsibility for any data loss.

This app will attempt to:
- Create a backup of the current save file
- Write a new save file
- Delete older backup files in some cases</source>
        <translation>Con strumenti come questo c&apos;è sempre il rischio di perdere dati. Usando questo programma ti assumi la responsabilità di qualsiasi perdita di dati.

Questo programma proverà a:
- creare un backup del file di salvataggio attuale
- scrivere un nuovo file di salvataggio
- eliminare in alcuni casi i backup più vecchi</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>Su Linux e su Steam Deck, l&apos;emulatore di solito tiene i suoi dati in %1, oppure in %2 se è stato installato come app Flatpak.</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>Il percorso della cartella potrebbe allora essere simile a: %1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>Un emulatore che tiene i suoi dati sulla scheda SD li mette in %1, nella cartella della scheda.</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>Le cartelle il cui nome inizia con un punto, come %1 e %2, sono nascoste; la finestra di scelta cartella di questo programma le mostra.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>Il pulsante &quot;%1&quot; cerca in tutti questi posti al posto tuo.</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>Su Windows, l&apos;emulatore tiene i suoi dati nella cartella nascosta %1, cioè %2.</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>Per arrivarci, scrivi %1 nella barra degli indirizzi della finestra di scelta cartella e premi Invio.</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>Anche l&apos;emulatore può mostrarti la cartella: nel suo elenco dei giochi, fai clic destro sul gioco e scegli la voce che apre la posizione dei dati di salvataggio, poi copia il percorso dalla barra degli indirizzi della finestra che si apre.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>Il pulsante &quot;%1&quot; cerca in %2 e %3 al posto tuo.</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>impossibile caricare l&apos;immagine del pulsante %1 (%2)</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>l&apos;immagine del pulsante %1 è di %2x%3 pixel; deve essere di %4x%4 pixel</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1: --language deve essere seguito da una lingua: %2.</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1: il programma non è disponibile in &quot;%2&quot;; lingue disponibili: %3.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>Usa questa lingua invece di quella del sistema: %1.</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>Se l&apos;opzione è indicata più volte, vale l&apos;ultima.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>È in corso la scrittura di un salvataggio: aspetta che finisca, poi riprova.</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>La ricerca degli slot di salvataggio è stata annullata</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>La lettura è stata annullata.</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>sequenza di byte: %1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>posizione: %1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>valore: %1</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Opening %1...</source>
        <translation>Apertura di %1...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>Impossibile aprire %1: non è stato possibile leggerlo: %2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>Impossibile aprire: %1, il file non c&apos;è</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>Non è stato possibile aprire il file di salvataggio</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>Non sembra un file di salvataggio valido per questo gioco</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>Salvataggio aperto: %1 nella cartella: %2</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>Non è stato possibile verificare se il gioco ha salvato sopra una scrittura di questo programma</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>Impossibile aprire: %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Non è stato possibile leggere il file: %1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>Impossibile aprire: %1, non è stato possibile leggere il file: %2</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>Le modifiche scritte da questo programma in %1 il %2 sono andate perse: il gioco ci ha salvato sopra il %3</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>Il gioco era ancora in esecuzione nell&apos;emulatore e il suo salvataggio ha rimesso i suoi valori</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>Per mantenere le modifiche: chiudi il gioco nell&apos;emulatore, apri questo slot, riapplica le modifiche, scrivile, poi avvia il gioco e carica lo slot</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>&quot;Riapplica le modifiche annullate&quot; rifà gli stessi ripristini e ricariche; poi scrivi come al solito</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>cuori: %1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>cuori massimi: %1</translation>
    </message>
    <message>
        <source>arrows: %1</source>
        <translation>frecce: %1</translation>
    </message>
    <message>
        <source>rupees: %1</source>
        <translation>rupie: %1</translation>
    </message>
    <message>
        <source>Error: no save data is loaded</source>
        <translation>Errore: nessun salvataggio caricato</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>Non ci sono modifiche annullate da riapplicare</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>Riapplicare le modifiche scritte da questo programma il %1, annullate dal salvataggio del gioco?</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>Vengono applicate al salvataggio aperto qui; non viene scritto nulla finché non scrivi tu.</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>errore di valore: %1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>errore di valore:</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>Non ci sono modifiche da scrivere</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>Scrittura delle modifiche annullata</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Scrittura di %1...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>Non è stato possibile leggere il salvataggio più recente: %1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>Il file più recente non sembra un file di salvataggio valido per questo gioco</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>La scrittura del salvataggio non è riuscita</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>La scrittura del salvataggio non è riuscita: %1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>Il salvataggio è ancora aperto con tutte le sue modifiche; non è andato perso nulla. Puoi riprovare a scrivere.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>L&apos;eliminazione dei vecchi backup non è riuscita</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>L&apos;eliminazione dei vecchi backup non è riuscita: %1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>Il salvataggio è stato scritto ed è ancora aperto con tutte le sue modifiche.</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>Il gioco ha salvato questo slot il %1, dopo che era stato aperto</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>Il gioco ha salvato questo file di salvataggio il %1, dopo che era stato aperto</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>Il salvataggio aperto qui resta con le sue modifiche; non è stato scritto nulla</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>È stato aperto il salvataggio più recente e gli è stata riapplicata %n modifica fatta qui; non è stato scritto nulla</numerusform>
            <numerusform>È stato aperto il salvataggio più recente e gli sono state riapplicate le %n modifiche fatte qui; non è stato scritto nulla</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>Scrivi di nuovo per mantenerle</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>Non ci sono modifiche da scartare</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>Il salvataggio aperto qui ha modifiche non scritte: scrivile o scartale prima di aprire un altro salvataggio.</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1 è stato letto quando la finestra era già passata ad altro, quindi non è stato aperto.</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>La risposta non è stata usata: il salvataggio aperto è cambiato mentre la domanda era ancora aperta.</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>Il rifornimento non è riuscito.</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>Rifornimento completato.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>Nessun ambiente grafico trovato: %1 è un programma desktop e ha bisogno di un sistema a finestre.
Su una macchina senza schermo, avvialo in un display virtuale:
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>Nessun ambiente grafico trovato: %1 è un programma desktop e ha bisogno di un sistema a finestre.
Su una macchina senza schermo, avvialo in un display virtuale, dalla cartella principale del progetto:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>%1 non è riuscito ad aprire la sua finestra (vedi il messaggio sopra).
Se questa macchina non ha uno schermo, avvialo in un display virtuale:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>%1 non è riuscito ad aprire la sua finestra (vedi il messaggio sopra).
Se questa macchina non ha uno schermo, avvialo in un display virtuale, dalla cartella principale del progetto:
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>Nessun ambiente grafico trovato per %1: il risultato è stato solo stampato nel terminale.</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 non è riuscito ad avviarsi: %2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>il percorso memorizzato non è una cartella: %1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>la cartella memorizzata non contiene slot di salvataggio: %1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>non è stata memorizzata nessuna cartella</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>il file che la memorizza non contiene un percorso in forma di testo</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>Ripristina la resistenza
delle spade</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>resistenza delle spade</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>Ripristina la resistenza
degli archi</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>resistenza degli archi</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>Ripristina la resistenza
degli scudi</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>resistenza degli scudi</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>Ricarica i cuori</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>ricarica dei cuori</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>Ricarica le frecce</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>ricarica delle frecce</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>Ricarica le rupie</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>ricarica delle rupie</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>Ricarica i materiali</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>ricarica dei materiali</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>Ricarica i congegni Zonau</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>ricarica dei congegni Zonau</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>%1 oggetti su %2 modificati</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>Cuori ricaricati: da %1 a %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>Cuori invariati: %1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>Cuori ridotti: da %1 a %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>Frecce ricaricate: da %1 a %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>Frecce invariate: %1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>Frecce ridotte: da %1 a %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>Rupie ricaricate: da %1 a %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>Rupie invariate: %1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>Rupie ridotte: da %1 a %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>Resistenza di tutte le spade ripristinata ad almeno %1</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>Resistenza di tutti gli archi ripristinata ad almeno %1</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>Resistenza di tutti gli scudi ripristinata ad almeno %1</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>Tutti i materiali ricaricati ad almeno %1</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>Tutti i congegni Zonau ricaricati ad almeno %1</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>non è un salvataggio di questo gioco</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>non è stato possibile leggerlo: %1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>numero di frecce fuori dai limiti: %1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>numero di rupie fuori dai limiti: %1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>quantità di materiale fuori dai limiti: %1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>quantità di congegni Zonau fuori dai limiti: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>il file ha continuato a cambiare durante la lettura (forse il gioco sta salvando)</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>il file di salvataggio %1 è stato scritto dopo essere stato aperto</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>Clicca su &quot;Info sulla scelta della cartella&quot; per sapere dove trovarli, poi su &quot;Scegli un&apos;altra cartella&quot;</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>Ricerca degli slot di salvataggio...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>Ricerca in %1  (%2 elementi esaminati)</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>Nessuno slot di salvataggio trovato in: %1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>Sono stati trovati slot di salvataggio anche in: %1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>Resta la cartella scelta nel frattempo</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>Nessuno slot di salvataggio trovato. La ricerca ha esaminato:</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>Nessuno slot di salvataggio trovato nei posti abituali.

Se il tuo emulatore è una versione portatile (tiene i suoi dati in una cartella &quot;user&quot; accanto al programma), si può cercare anche nella sua cartella.

Vuoi scegliere una cartella in cui cercare?</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>Non è stato possibile cercare nella cartella scelta</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>Nessuno slot di salvataggio trovato nei posti abituali.</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>Per trovarli, clicca su &quot;Trova gli slot automaticamente&quot; e cerca in una cartella a tua scelta, oppure scegli la cartella con &quot;Scegli un&apos;altra cartella&quot;; &quot;Info sulla scelta della cartella&quot; spiega dove li tiene l&apos;emulatore.</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>Sono state trovate %1 cartelle con slot di salvataggio; viene mostrata quella con il salvataggio più recente. Clicca su &quot;Trova gli slot automaticamente&quot; per sceglierne un&apos;altra</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>La ricerca si è fermata dopo aver esaminato %1 elementi; le cartelle più interne non sono state esaminate</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>La ricerca si è fermata al limite di tempo di %1 millisecondi; le cartelle più interne non sono state esaminate</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>La ricerca ha rinunciato a %1: non ha risposto entro %2 millisecondi; non è stato esaminato nulla al suo interno</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>La ricerca ha saltato %1: lì è montata una condivisione di rete o un file system in spazio utente</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>Per usare gli slot di salvataggio che contiene, sceglila con &quot;Scegli un&apos;altra cartella&quot;</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>ancora nessun salvataggio, %n slot</numerusform>
            <numerusform>ancora nessun salvataggio, %n slot</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>salvataggio più recente del %1, %n slot</numerusform>
            <numerusform>salvataggio più recente del %1, %n slot</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>Nessuna cartella scelta; la cartella degli slot di salvataggio NON è stata cambiata</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>Non è stato possibile caricare la cartella degli slot di salvataggio</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>Si è verificato un errore durante il caricamento della cartella degli slot di salvataggio</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>La cartella degli slot di salvataggio NON è stata cambiata</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>Lettura degli slot di salvataggio...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>Controllo della cartella degli slot memorizzata...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>Cartella degli slot di salvataggio caricata</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>Ricerca degli slot di salvataggio...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>Non è stato possibile leggere la cartella memorizzata: %1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>La cartella memorizzata %1 non c&apos;è: la scheda SD è inserita o la cartella è stata spostata?</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>La cartella memorizzata %1 non è una cartella.</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>La cartella memorizzata %1 non contiene più cartelle di slot di salvataggio.</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>Non è possibile leggere la cartella memorizzata %1: %2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>Ricerca di slot di salvataggio in %1...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>Non è stato possibile cercare slot di salvataggio nella cartella scelta</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>La cartella scelta non contiene slot di salvataggio</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>La cartella degli slot di salvataggio è stata impostata</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>Non è stato possibile memorizzare la cartella degli slot di salvataggio per il prossimo avvio</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>Slot di salvataggio trovati in: %1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>Clicca su &quot;Conferma la cartella e continua&quot; per usarli</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>Non è stato possibile aggiornare la tabella degli slot</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>La cartella degli slot di salvataggio non è impostata</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>Gli slot illeggibili sono indicati come tali nella tabella degli slot</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>Tabella degli slot aggiornata</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>Non c&apos;è nessuno slot da aprire: la tabella degli slot è vuota</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>Non c&apos;è nessuno slot alla posizione %1 della tabella degli slot</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>Gli slot di salvataggio della cartella %1 sono stati letti quando la finestra era già passata ad altro, quindi non vengono mostrati.</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>il file non c&apos;è</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>Lettura dei valori degli slot di salvataggio...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>Non è stato possibile leggere i valori di %1: %2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>Non è stato possibile cercare slot di salvataggio nella cartella</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>La cartella %1 non contiene cartelle di slot di salvataggio.</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>Indica la cartella degli slot di salvataggio con %1, oppure sceglila una volta nella finestra.</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>Non è stato possibile leggere gli slot di salvataggio</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>La cartella %1 non contiene slot di salvataggio.</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>Non c&apos;è nessuno slot %1 in %2.</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>Lo slot %1 non contiene un file di salvataggio.</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>Non è stato possibile leggere lo slot %1: %2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>Niente da cambiare in %1: contiene già questi valori.</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>Non è stato scritto nulla: esegui di nuovo il comando con %1 per scrivere queste modifiche.</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>Il gioco ha salvato %1 il %2, dopo la lettura; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>Chiudi il gioco nell&apos;emulatore, poi esegui di nuovo il comando.</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>La scrittura del salvataggio non è riuscita</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>Non è andato perso nulla; puoi eseguire di nuovo il comando.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>L&apos;eliminazione dei vecchi backup non è riuscita</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>Il salvataggio è stato scritto.</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1: %2 deve essere seguito da un valore.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1: &quot;%2&quot; non è né un&apos;opzione né un tipo da ripristinare; &quot;%3&quot; li elenca.</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1: %2 è indicato due volte.</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1: %2 non accetta una quantità.</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1: la quantità di %2 deve essere un numero intero da 0 a %3, non &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1: indica almeno un tipo da ripristinare, per esempio &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>Rifornimento senza la finestra: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1, %2, %3, %4, %5, %6, %7 o %8</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND (il tipo) può essere %1; senza N, le frecce salgono a %2, le rupie a %3, i materiali a %4 e i congegni Zonau a %5.</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>Il comando modifica lo slot più recente della cartella memorizzata, oppure lo slot indicato con %1 nella cartella indicata con %2; senza %3 mostra solo cosa cambierebbe, con %3 scrive facendo gli stessi backup della finestra.</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>Con %1 mostra il risultato anche in una piccola finestra, per la modalità Gioco di Steam Deck.</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>Termina con codice %1 se ha scritto, non ha trovato nulla da cambiare o ha solo mostrato le modifiche, %2 se qualcosa non è riuscito e %3 se la riga di comando è sbagliata.</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>resistenza delle spade</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>ripristinare la resistenza di tutte le spade</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>spade: %1 ripristinate</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>resistenza degli archi</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>ripristinare la resistenza di tutti gli archi</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>archi: %1 ripristinati</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>resistenza degli scudi</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>ripristinare la resistenza di tutti gli scudi</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>scudi: %1 ripristinati</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>ricaricare i cuori al massimo</translation>
    </message>
    <message>
        <source>hearts %1 → %2</source>
        <translation>cuori %1 → %2</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>frecce</translation>
    </message>
    <message>
        <source>raise arrows to %1</source>
        <translation>portare le frecce a %1</translation>
    </message>
    <message>
        <source>arrows %1 → %2</source>
        <translation>frecce %1 → %2</translation>
    </message>
    <message>
        <source>rupees</source>
        <translation>rupie</translation>
    </message>
    <message>
        <source>raise rupees to %1</source>
        <translation>portare le rupie a %1</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>rupie %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>materiali</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>portare tutti i materiali a %1</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>materiali: %1 portati a %2</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>congegni Zonau</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>portare tutti i congegni Zonau a %1</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>congegni Zonau: %1 portati a %2</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1: %2 scritto, ora %3 (%4 oggetti)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1: %2 scritto, ora da %3 a %4 (%5 oggetti)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1: %2 scritto, ora %3</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1: %2 scritto, ora da %3 a %4</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>un altro programma ha aperto il file (chiudi il gioco e l&apos;emulatore, poi riprova)</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>I valori in %1 restano come sono sul disco.</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>Questi valori cambieranno in %1:</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>file di salvataggio originale rinominato in:
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>copia di backup del salvataggio modificato:
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>salvataggio modificato scritto come:
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>eliminato automaticamente: %1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>Per annullare questa scrittura, clicca su &quot;Backup...&quot; di %1 nella tabella degli slot e ripristina %2, il salvataggio scritto dal gioco che è stato sostituito.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>Per annullare questa scrittura, clicca su &quot;Backup...&quot; di %1 nella tabella degli slot e ripristina %2, il salvataggio che è stato sostituito; i salvataggi fatti dal gioco stesso sono lì i backup %3.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>Per annullare questa scrittura, clicca su &quot;Backup...&quot; di %1 nella tabella degli slot e ripristina il backup elencato dopo %2.</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>Per annullare questa scrittura, rimetti %1 al posto di %2; %3, lì accanto, contiene ciò che è stato scritto.</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>Per annullare questa scrittura, rimetti al posto di %1 un backup più vecchio che si trova lì accanto; %2 contiene ciò che è stato scritto.</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>Il gioco ha salvato questo slot meno di un minuto fa e potrebbe essere ancora in esecuzione: chiudilo prima di scrivere, altrimenti il suo prossimo salvataggio annullerà le modifiche</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>Il gioco ha salvato questo slot %n minuto fa e potrebbe essere ancora in esecuzione: chiudilo prima di scrivere, altrimenti il suo prossimo salvataggio annullerà le modifiche</numerusform>
            <numerusform>Il gioco ha salvato questo slot %n minuti fa e potrebbe essere ancora in esecuzione: chiudilo prima di scrivere, altrimenti il suo prossimo salvataggio annullerà le modifiche</numerusform>
        </translation>
    </message>
</context>
</TS>
