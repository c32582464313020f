<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Langue (au prochain démarrage)&#xa0;:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>La langue du système</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>Recherche du dossier où le programme range ses fichiers...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>La langue n&apos;a pas pu être enregistrée&#xa0;:</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>À partir du prochain démarrage, le programme sera dans la langue du système.</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>À partir du prochain démarrage, la langue du programme sera&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>Version %1.</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>Ce programme est un logiciel libre distribué sous la %1&#xa0;; son texte complet se trouve dans le fichier %2 fourni avec le programme.</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>Le dossier des emplacements de sauvegarde que vous choisissez est mémorisé dans le fichier %1.</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>Les copies de secours sont rangées à côté de chaque %1, dans le dossier de son emplacement&#xa0;: la sauvegarde du jeu sous le nom %2, avant que le programme ne l&apos;écrase pour la première fois, et chaque sauvegarde écrite par le programme sous le nom %3.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>sauvegarde d&apos;origine du jeu</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>écrite par ce programme</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>cœurs&#xa0;: %1, flèches&#xa0;: %2, rubis&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>impossible à restaurer&#xa0;: %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lecture...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>Lecture des copies de secours de %1...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>La sauvegarde ouverte ici vient de %1 et contient des modifications non écrites</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>Écrivez-les ou abandonnez-les avant de restaurer une copie de secours de cet emplacement</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>Impossible de lister les copies de secours de %1</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>Il n&apos;y a aucune copie de secours dans %1</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>Lecture de la copie de secours %1...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>La copie de secours n&apos;a pas pu être restaurée</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>Rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>Lecture des copies de secours...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>La copie de secours %1 ne peut pas être restaurée</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>Restaurer %1 à partir de sa copie de secours du %2&#xa0;?</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>Le fichier %1 actuel (%2) est d&apos;abord gardé parmi les copies de secours&#xa0;: cette restauration pourra donc être annulée de la même façon.</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>pas une sauvegarde de ce jeu</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>%1 n&apos;a pas de %2 pour l&apos;instant&#xa0;: il sera recréé à partir de cette copie de secours.</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>Restauration de la copie de secours annulée</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>Restauration de %1 à partir de sa copie de secours...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>fichier de sauvegarde actuel gardé sous le nom&#xa0;:
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>Le jeu a sauvegardé %1 le %2, après l&apos;affichage de la liste des copies de secours</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>Rien n&apos;a été restauré&#xa0;: la sauvegarde plus récente reste telle quelle</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>Rouvrez les copies de secours pour restaurer par-dessus</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>La restauration de la copie de secours a échoué</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>Le fichier de sauvegarde est intact&#xa0;: il contient soit la sauvegarde d&apos;avant, soit celle qui a été restaurée</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>le fichier de sauvegarde actuel a été écrit par ce programme&#xa0;; sa copie %1 le conserve</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>données restaurées gardées en copie de secours sous le nom&#xa0;:
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>%1 restauré à partir de la copie de secours&#xa0;:
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>supprimé automatiquement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>La suppression des anciennes copies de secours a échoué</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>La copie de secours a été restaurée</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>La sauvegarde ouverte depuis %1 a été fermée&#xa0;: son fichier a été remplacé</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>Rien n&apos;a été restauré dans %1, car la fenêtre a changé pendant la préparation de la restauration&#xa0;; rouvrez ses copies de secours pour en restaurer une.</translation>
    </message>
</context>
<context>
    <name>ButtonShowHide</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
</context>
<context>
    <name>ByteData</name>
    <message>
        <source>the requested byte pattern was found more than once</source>
        <translation>la suite d&apos;octets cherchée a été trouvée plusieurs fois</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>la suite d&apos;octets cherchée est introuvable</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>Fin de l&apos;écriture avant la fermeture de la fenêtre&#xa0;: veuillez patienter...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>L&apos;écriture attend depuis %1 secondes que le disque réponde pour %2. Le fichier de sauvegarde reste intact quoi qu&apos;il arrive&#xa0;: il est remplacé en une seule étape, il contient donc soit l&apos;ancienne sauvegarde, soit la nouvelle, et la prochaine écriture supprime ce qui resterait à côté. Fermer quand même le programme&#xa0;?</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>L&apos;écriture s&apos;est terminée avant votre réponse, qui n&apos;a donc pas été utilisée.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>Restaure la solidité des épées, des arcs et des boucliers et fait le plein d&apos;objets dans la sauvegarde de TOTK, joué dans un émulateur.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Utilisation&#xa0;: %1 [option]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>Sans option, le programme ouvre sa fenêtre.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>Le dossier des emplacements que vous choisissez est mémorisé dans le fichier %1 du dossier d&apos;où le programme a été lancé, si ce fichier s&apos;y trouve, et sinon dans %2.</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>Lancé depuis ce dossier, le programme utilise %1.</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>Avant d&apos;écraser pour la première fois une sauvegarde écrite par le jeu, le programme la garde à côté de %1 sous le nom %2, ainsi que chaque sauvegarde qu&apos;il écrit sous le nom %3&#xa0;; le bouton «&#xa0;%4&#xa0;» du tableau des emplacements permet d&apos;en restaurer une.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une option de ce programme&#xa0;; «&#xa0;%3&#xa0;» affiche la liste des options.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>Écrire les modifications</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>Le disque est plein&#xa0;: libérez de la place, puis réessayez.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>Rendez le fichier modifiable, puis réessayez&#xa0;: dans l&apos;Explorateur de fichiers, décochez «&#xa0;Lecture seule&#xa0;» dans ses Propriétés ou, sur une carte mémoire, déverrouillez son interrupteur de protection.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>Rendez le fichier modifiable, puis réessayez&#xa0;: dans le gestionnaire de fichiers, donnez-vous le droit d&apos;écriture dans ses Propriétés ou, sur une carte mémoire, déverrouillez son interrupteur de protection.</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>Un autre programme utilise le fichier&#xa0;: fermez l&apos;émulateur, puis réessayez.</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;utiliser ce fichier ou ce dossier&#xa0;: vérifiez ses autorisations dans ses Propriétés ou utilisez un dossier à vous, puis réessayez.</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>Le fichier ou le dossier est introuvable ou a été déplacé&#xa0;: vérifiez qu&apos;il est toujours là et que son disque est branché, puis réessayez.</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>Réessayez&#xa0;; si l&apos;échec se répète, vérifiez que le disque est branché et qu&apos;il fonctionne.</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>impossible de copier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>impossible de finir d&apos;écrire %1 sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>impossible de renommer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>impossible de remplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>impossible de lister %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>impossible d&apos;examiner %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>impossible de lire la date de modification de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>impossible de changer la date de modification de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>impossible de lire les autorisations de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>impossible de changer le propriétaire de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>impossible de suivre le lien %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>impossible de trouver le chemin complet de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>le fichier fait %1 octets, plus qu&apos;une sauvegarde ne peut en faire (%2 octets au plus)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>Un problème inattendu est survenu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>Choix du dossier</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>Choisissez ou confirmez le dossier parent qui contient vos emplacements de sauvegarde de TOTK.
Ce dossier se trouve parmi les dossiers de votre émulateur. Cliquez sur
«&#xa0;Aide pour choisir le dossier&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>Dossier choisi</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>Confirmer le dossier
et continuer</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>Aide pour choisir
le dossier</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>Choisir un autre
dossier</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>Choisir plutôt un seul
fichier de sauvegarde</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>Trouver les emplacements automatiquement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>Cliquez sur les boutons pour restaurer les objets du jeu ou en faire le plein</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>Cliquez sur ces boutons pour restaurer
la solidité des armes et les cœurs</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>Cliquez sur ces boutons pour faire le plein de
flèches, de rubis et de matériaux. Ou ignorez-les
pour garder une partie plus authentique.</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>Activer/désactiver le
mode rabat-joie pour
saisir de grands nombres</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>Activer le
mode rabat-joie</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>Désactiver le
mode rabat-joie</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>Écrire ou abandonner les modifications de la sauvegarde</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>Écrire les modifications
dans la sauvegarde</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>Abandonner les modifications
et revenir</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>Abandonner les modifications
et rouvrir la sauvegarde</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>Réappliquer les
modifications annulées</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>FrameForProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>Cliquez sur «&#xa0;Ouvrir la sauvegarde de l&apos;emplacement le plus récent&#xa0;» ou sur «&#xa0;Activer l&apos;ouverture des emplacements plus anciens&#xa0;»
Le jeu utilise slot_00 à slot_05 dans un ordre qui nous semble aléatoire.
En général, vous pouvez ignorer le nom de l&apos;emplacement et cliquer simplement sur «&#xa0;Ouvrir la sauvegarde de l&apos;emplacement le plus récent&#xa0;»</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation>Modifié par</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Rupees</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>Hearts of %1: %2</source>
        <translation>Cœurs de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Arrows of %1: %2</source>
        <translation>Flèches de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rupees of %1: %2</source>
        <translation>Rubis de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lecture...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>Tableau des emplacements de sauvegarde</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>Ouvrir la sauvegarde de
l&apos;emplacement le plus récent</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>Revenir au choix
du dossier</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>Activer l&apos;ouverture des
emplacements plus anciens</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>Désactiver l&apos;ouverture des
emplacements plus anciens</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>Copies de secours de l&apos;emplacement le plus récent...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>le jeu</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>ce programme</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>erreur d&apos;interprétation du code d&apos;état</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>Ouvrir la sauvegarde</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Copies de secours...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>Quitter pendant une écriture</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>Réappliquer les modifications annulées</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>Emplacements de sauvegarde trouvés</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>Des emplacements de sauvegarde ont été trouvés dans plusieurs dossiers, la sauvegarde la plus récente en premier.
Choisissez le dossier à utiliser&#xa0;:</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>Utiliser ce dossier</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>Copies de secours de %1</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>Les copies de secours de %1, la plus récente en premier. Choisissez celle à restaurer&#xa0;:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurer une copie de secours</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>Modifications non écrites</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>La sauvegarde ouverte contient des modifications qui n&apos;ont pas été écrites dans le fichier de sauvegarde.

Les écrire maintenant, les abandonner ou rester dans le programme&#xa0;?</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>Aucun emplacement de sauvegarde trouvé</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>Choisissez le dossier de l&apos;émulateur portable</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>fichiers de sauvegarde (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>Valeur non définie&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>Aide pour choisir le dossier parent des emplacements de sauvegarde de TOTK</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>Le dossier parent des emplacements de sauvegarde de TOTK contient des sous-dossiers nommés %1, %2, %3, etc.</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>Vous devrez sans doute afficher les «&#xa0;Éléments masqués&#xa0;» dans les paramètres de Windows.</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>Le chemin du dossier peut ressembler à&#xa0;: %1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>Ou bien à&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>Il se peut que votre émulateur ait le dossier parent des emplacements de TOTK en double, l&apos;un nommé «&#xa0;%1&#xa0;» et l&apos;autre «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>Lors de nos essais, ce dossier a fonctionné&#xa0;:
%1
mais celui-ci n&apos;a pas fonctionné&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>La fenêtre suivante va vous demander de choisir le dossier parent qui contient les emplacements de sauvegarde de TOTK. %1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>Choisissez le dossier qui contient les emplacements de sauvegarde. Exemple de chemin&#xa0;: %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>There is always a risk of data loss when using tools like this. By using this app you are accepting responsibility for any data loss.

This app will attempt to:
- Create a backup of the current save file
- Write a new save file
- Delete older backup files in some cases</source>
        <translation>Utiliser un outil comme celui-ci comporte toujours un risque de perte de données. En utilisant ce programme, vous acceptez d&apos;être responsable de toute perte de données.

Ce programme va tenter de&#xa0;:
- créer une copie de secours du fichier de sauvegarde actuel
- écrire un nouveau fichier de sauvegarde
- supprimer d&apos;anciennes copies de secours dans certains cas</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>Sous Linux et sur Steam Deck, l&apos;émulateur range généralement ses données dans %1, ou dans %2 s&apos;il a été installé en tant qu&apos;application Flatpak.</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>Le chemin du dossier peut alors ressembler à&#xa0;: %1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>Un émulateur qui range ses données sur la carte SD les place sous %1, dans le dossier de la carte.</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>Les dossiers dont le nom commence par un point, comme %1 et %2, sont masqués&#xa0;; le sélecteur de dossier de ce programme les affiche.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>Le bouton «&#xa0;%1&#xa0;» cherche à tous ces endroits à votre place.</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>Sous Windows, l&apos;émulateur range ses données dans le dossier masqué %1, c&apos;est-à-dire %2.</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>Pour y accéder, tapez %1 dans la barre d&apos;adresse du sélecteur de dossier et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>L&apos;émulateur peut aussi vous montrer le dossier&#xa0;: dans sa liste de jeux, faites un clic droit sur le jeu et choisissez l&apos;entrée qui ouvre le dossier de ses données de sauvegarde, puis copiez le chemin depuis la barre d&apos;adresse de la fenêtre qui s&apos;ouvre.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>Le bouton «&#xa0;%1&#xa0;» cherche dans %2 et %3 à votre place.</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>impossible de charger l&apos;image de bouton %1 (%2)</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>l&apos;image de bouton %1 fait %2x%3 pixels&#xa0;; elle doit faire %4x%4 pixels</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1&#xa0;: --language doit être suivi d&apos;une langue&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1&#xa0;: le programme n&apos;est pas disponible en «&#xa0;%2&#xa0;»&#xa0;; langues disponibles&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>Utiliser cette langue au lieu de celle du système&#xa0;: %1.</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>Si l&apos;option est donnée plusieurs fois, c&apos;est la dernière qui compte.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>Une sauvegarde est en cours d&apos;écriture&#xa0;: attendez qu&apos;elle se termine, puis réessayez.</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>La recherche des emplacements de sauvegarde a été annulée</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>La lecture a été annulée.</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>suite d&apos;octets&#xa0;: %1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>position&#xa0;: %1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>valeur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: sa lecture a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>Ouverture impossible&#xa0;: %1, le fichier est introuvable</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>Le fichier de sauvegarde n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>Il ne semble pas s&apos;agir d&apos;un fichier de sauvegarde valide pour ce jeu</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>Sauvegarde ouverte&#xa0;: %1 dans le dossier&#xa0;: %2</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>Impossible de vérifier si le jeu a sauvegardé par-dessus une écriture de ce programme</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>Ouverture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Le fichier n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>Ouverture impossible&#xa0;: %1, le fichier n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>Les modifications écrites par ce programme dans %1 le %2 ont été perdues&#xa0;: le jeu a sauvegardé par-dessus le %3</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>Le jeu tournait encore dans l&apos;émulateur, et sa sauvegarde a remis ses propres valeurs</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>Pour garder les modifications&#xa0;: fermez le jeu dans l&apos;émulateur, ouvrez cet emplacement, réappliquez les modifications, écrivez-les, puis lancez le jeu et chargez l&apos;emplacement</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>«&#xa0;Réappliquer les modifications annulées&#xa0;» refait les mêmes restaurations et augmentations&#xa0;; écrivez ensuite comme d&apos;habitude</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>cœurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>cœurs max&#xa0;: %1</translation>
    </message>
    <message>
        <source>arrows: %1</source>
        <translation>flèches&#xa0;: %1</translation>
    </message>
    <message>
        <source>rupees: %1</source>
        <translation>rubis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: no save data is loaded</source>
        <translation>Erreur&#xa0;: aucune sauvegarde n&apos;est chargée</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>Il n&apos;y a aucune modification annulée à réappliquer</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>Réappliquer les modifications écrites par ce programme le %1, que la sauvegarde du jeu a annulées&#xa0;?</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>Elles s&apos;appliquent à la sauvegarde ouverte ici&#xa0;; rien n&apos;est écrit tant que vous n&apos;écrivez pas.</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>erreur de valeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>erreur de valeur&#xa0;:</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>Il n&apos;y a aucune modification à écrire</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>Écriture des modifications annulée</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Écriture de %1...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>La sauvegarde plus récente n&apos;a pas pu être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>Le fichier plus récent ne semble pas être un fichier de sauvegarde valide pour ce jeu</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>L&apos;écriture de la sauvegarde a échoué</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>L&apos;écriture de la sauvegarde a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>La sauvegarde est toujours ouverte avec toutes ses modifications&#xa0;; rien n&apos;a été perdu. Vous pouvez réessayer d&apos;écrire.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>La suppression des anciennes copies de secours a échoué</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>La suppression des anciennes copies de secours a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>La sauvegarde a été écrite et elle est toujours ouverte avec toutes ses modifications.</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>Le jeu a sauvegardé cet emplacement le %1, après son ouverture</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>Le jeu a sauvegardé ce fichier de sauvegarde le %1, après son ouverture</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>La sauvegarde ouverte ici est gardée avec ses modifications&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>La sauvegarde plus récente a été ouverte et %n modification faite ici lui a été réappliquée&#xa0;; rien n&apos;a été écrit</numerusform>
            <numerusform>La sauvegarde plus récente a été ouverte et les %n modifications faites ici lui ont été réappliquées&#xa0;; rien n&apos;a été écrit</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>Écrivez de nouveau pour les garder</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>Il n&apos;y a aucune modification à abandonner</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>La sauvegarde ouverte ici contient des modifications non écrites&#xa0;: écrivez-les ou abandonnez-les avant d&apos;ouvrir une autre sauvegarde.</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1 a été lu alors que la fenêtre était déjà passée à autre chose&#xa0;: il n&apos;a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>La réponse n&apos;a pas été utilisée&#xa0;: la sauvegarde ouverte a changé pendant que la question était posée.</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>La recharge n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>Recharge terminée.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>Aucun affichage graphique trouvé&#xa0;: %1 est un programme de bureau et a besoin d&apos;un système de fenêtres.
Sur une machine sans écran, lancez-le dans un affichage virtuel&#xa0;:
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>Aucun affichage graphique trouvé&#xa0;: %1 est un programme de bureau et a besoin d&apos;un système de fenêtres.
Sur une machine sans écran, lancez-le dans un affichage virtuel, depuis la racine du projet&#xa0;:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>%1 n&apos;a pas pu ouvrir sa fenêtre (voir le message ci-dessus).
Si cette machine n&apos;a pas d&apos;écran, lancez-le dans un affichage virtuel&#xa0;:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>%1 n&apos;a pas pu ouvrir sa fenêtre (voir le message ci-dessus).
Si cette machine n&apos;a pas d&apos;écran, lancez-le dans un affichage virtuel, depuis la racine du projet&#xa0;:
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>Aucun affichage graphique trouvé pour %1&#xa0;: le résultat a seulement été écrit dans le terminal.</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 n&apos;a pas pu démarrer&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>le chemin mémorisé n&apos;est pas un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>le dossier mémorisé ne contient aucun emplacement de sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>aucun dossier n&apos;a été mémorisé</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>le fichier qui le mémorise ne contient pas de chemin sous forme de texte</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>Restaurer la solidité
des épées</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>solidité des épées</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>Restaurer la solidité
des arcs</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>solidité des arcs</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>Restaurer la solidité
des boucliers</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>solidité des boucliers</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>Remplir les cœurs</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>remplissage des cœurs</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>Faire le plein de flèches</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>plein de flèches</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>Faire le plein de rubis</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>plein de rubis</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>Faire le plein de matériaux</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>plein de matériaux</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>Faire le plein d&apos;artefacts soneaus</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>plein d&apos;artefacts soneaus</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>%1 objets sur %2 modifiés</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>Cœurs remplis&#xa0;: de %1 à %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>Cœurs inchangés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>Cœurs réduits&#xa0;: de %1 à %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>Flèches augmentées&#xa0;: de %1 à %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>Flèches inchangées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>Flèches réduites&#xa0;: de %1 à %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>Rubis augmentés&#xa0;: de %1 à %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>Rubis inchangés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>Rubis réduits&#xa0;: de %1 à %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>Solidité de toutes les épées restaurée à au moins %1</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>Solidité de tous les arcs restaurée à au moins %1</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>Solidité de tous les boucliers restaurée à au moins %1</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>Tous les matériaux portés à au moins %1</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>Tous les artefacts soneaus portés à au moins %1</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>ce n&apos;est pas une sauvegarde de ce jeu</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>sa lecture a échoué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>nombre de flèches hors limites&#xa0;: %1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>nombre de rubis hors limites&#xa0;: %1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>quantité de matériau hors limites&#xa0;: %1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>quantité d&apos;artefact soneau hors limites&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>le fichier n&apos;a pas cessé de changer pendant sa lecture (le jeu est peut-être en train de sauvegarder)</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>le fichier de sauvegarde %1 a été écrit depuis son ouverture</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>Cliquez sur «&#xa0;Aide pour choisir le dossier&#xa0;» pour savoir où les trouver, puis sur «&#xa0;Choisir un autre dossier&#xa0;»</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>Recherche des emplacements de sauvegarde...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>Recherche dans %1  (%2 éléments examinés)</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>Aucun emplacement de sauvegarde trouvé dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>Des emplacements de sauvegarde ont aussi été trouvés dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>Le dossier choisi entre-temps est conservé</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>Aucun emplacement de sauvegarde trouvé. La recherche a porté sur&#xa0;:</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>Aucun emplacement de sauvegarde trouvé aux endroits habituels.

Si votre émulateur est une version portable (il range ses données dans un dossier «&#xa0;user&#xa0;» à côté du programme), la recherche peut aussi porter sur son dossier.

Choisir un dossier où chercher&#xa0;?</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>Impossible de chercher dans le dossier choisi</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>Aucun emplacement de sauvegarde trouvé aux endroits habituels.</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>Pour les trouver, cliquez sur «&#xa0;Trouver les emplacements automatiquement&#xa0;» et cherchez dans un dossier de votre choix, ou choisissez le dossier avec «&#xa0;Choisir un autre dossier&#xa0;»&#xa0;; «&#xa0;Aide pour choisir le dossier&#xa0;» indique où l&apos;émulateur les range.</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>%1 dossiers contenant des emplacements de sauvegarde ont été trouvés&#xa0;; celui qui a la sauvegarde la plus récente est affiché. Cliquez sur «&#xa0;Trouver les emplacements automatiquement&#xa0;» pour en choisir un autre</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>La recherche s&apos;est arrêtée après avoir examiné %1 éléments&#xa0;; les dossiers plus profonds n&apos;ont pas été explorés</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>La recherche s&apos;est arrêtée à sa limite de temps de %1 millisecondes&#xa0;; les dossiers plus profonds n&apos;ont pas été explorés</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>La recherche a renoncé à %1&#xa0;: il n&apos;a pas répondu en %2 millisecondes&#xa0;; rien n&apos;y a été exploré</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>La recherche a ignoré %1&#xa0;: un partage réseau ou un système de fichiers en espace utilisateur y est monté</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>Pour utiliser les emplacements de sauvegarde qu&apos;il contient, choisissez-le avec «&#xa0;Choisir un autre dossier&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>pas encore de sauvegarde, %n emplacement</numerusform>
            <numerusform>pas encore de sauvegarde, %n emplacements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>sauvegarde la plus récente&#xa0;: %1, %n emplacement</numerusform>
            <numerusform>sauvegarde la plus récente&#xa0;: %1, %n emplacements</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>Aucun dossier choisi&#xa0;; le dossier des emplacements de sauvegarde n&apos;a PAS été changé</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>Le dossier des emplacements de sauvegarde n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>Une erreur est survenue lors du chargement du dossier des emplacements de sauvegarde</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>Le dossier des emplacements de sauvegarde n&apos;a PAS été changé</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>Lecture des emplacements de sauvegarde...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>Vérification du dossier des emplacements mémorisé...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>Dossier des emplacements de sauvegarde chargé</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>Recherche des emplacements de sauvegarde...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>Le dossier mémorisé n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>Le dossier mémorisé %1 est introuvable&#xa0;: la carte SD est-elle insérée, ou le dossier a-t-il été déplacé&#xa0;?</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>Le dossier mémorisé %1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>Le dossier mémorisé %1 ne contient plus aucun dossier d&apos;emplacement de sauvegarde.</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>Le dossier mémorisé %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>Recherche d&apos;emplacements de sauvegarde dans %1...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>Impossible de chercher des emplacements de sauvegarde dans le dossier choisi</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>Le dossier choisi ne contient aucun emplacement de sauvegarde</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>Le dossier des emplacements de sauvegarde a été défini</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>Le dossier des emplacements de sauvegarde n&apos;a pas pu être mémorisé pour le prochain démarrage</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>Emplacements de sauvegarde trouvés dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>Cliquez sur «&#xa0;Confirmer le dossier et continuer&#xa0;» pour les utiliser</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>Le tableau des emplacements n&apos;a pas pu être actualisé</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>Le dossier des emplacements de sauvegarde n&apos;est pas défini</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>Les emplacements illisibles sont signalés comme tels dans le tableau des emplacements</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>Tableau des emplacements actualisé</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>Aucun emplacement à ouvrir&#xa0;: le tableau des emplacements est vide</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>Il n&apos;y a aucun emplacement à la position %1 du tableau des emplacements</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>Les emplacements de sauvegarde du dossier %1 ont été lus alors que la fenêtre était déjà passée à autre chose&#xa0;: ils ne sont donc pas affichés.</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>le fichier est introuvable</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>Lecture des valeurs des emplacements de sauvegarde...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>Les valeurs de %1 n&apos;ont pas pu être lues&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>Impossible de chercher des emplacements de sauvegarde dans le dossier</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>Le dossier %1 ne contient aucun dossier d&apos;emplacement de sauvegarde.</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>Indiquez le dossier des emplacements de sauvegarde avec %1, ou choisissez-le une fois dans la fenêtre.</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>Les emplacements de sauvegarde n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>Le dossier %1 ne contient aucun emplacement de sauvegarde.</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>Il n&apos;y a pas d&apos;emplacement %1 dans %2.</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>L&apos;emplacement %1 ne contient aucun fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>L&apos;emplacement %1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>Rien à changer dans %1&#xa0;: il contient déjà ces valeurs.</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>Rien n&apos;a été écrit&#xa0;: relancez la commande avec %1 pour écrire ces modifications.</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>Le jeu a sauvegardé %1 le %2, après sa lecture&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>Fermez le jeu dans l&apos;émulateur, puis relancez la commande.</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>L&apos;écriture de la sauvegarde a échoué</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>Rien n&apos;a été perdu&#xa0;; vous pouvez relancer la commande.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>La suppression des anciennes copies de secours a échoué</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>La sauvegarde a été écrite.</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1&#xa0;: %2 doit être suivi d&apos;une valeur.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est ni une option ni un type à restaurer&#xa0;; «&#xa0;%3&#xa0;» en affiche la liste.</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1&#xa0;: %2 est indiqué deux fois.</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1&#xa0;: %2 n&apos;accepte pas de quantité.</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1&#xa0;: la quantité de %2 doit être un nombre entier de 0 à %3, et non «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1&#xa0;: indiquez au moins un type à restaurer, par exemple «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>Recharge sans la fenêtre&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1, %2, %3, %4, %5, %6, %7 ou %8</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND (le type) peut être %1&#xa0;; sans N, les flèches passent à %2, les rubis à %3, les matériaux à %4 et les artefacts soneaus à %5.</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>La commande modifie l&apos;emplacement le plus récent du dossier mémorisé, ou l&apos;emplacement indiqué par %1 dans le dossier indiqué par %2&#xa0;; sans %3, elle montre seulement ce qui changerait, et avec %3, elle écrit en faisant les mêmes copies de secours que la fenêtre.</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>Avec %1, elle affiche aussi le résultat dans une petite fenêtre, pour le mode Jeu du Steam Deck.</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>Elle se termine avec le code %1 si elle a écrit, n&apos;a rien trouvé à changer ou a seulement montré les modifications, %2 si quelque chose a échoué, et %3 si la ligne de commande est incorrecte.</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>solidité des épées</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>restaurer la solidité de toutes les épées</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>épées&#xa0;: %1 restaurées</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>solidité des arcs</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>restaurer la solidité de tous les arcs</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>arcs&#xa0;: %1 restaurés</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>solidité des boucliers</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>restaurer la solidité de tous les boucliers</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>boucliers&#xa0;: %1 restaurés</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœurs</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>remplir les cœurs au maximum</translation>
    </message>
    <message>
        <source>hearts %1 → %2</source>
        <translation>cœurs %1 → %2</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>flèches</translation>
    </message>
    <message>
        <source>raise arrows to %1</source>
        <translation>porter les flèches à %1</translation>
    </message>
    <message>
        <source>arrows %1 → %2</source>
        <translation>flèches %1 → %2</translation>
    </message>
    <message>
        <source>rupees</source>
        <translation>rubis</translation>
    </message>
    <message>
        <source>raise rupees to %1</source>
        <translation>porter les rubis à %1</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>rubis %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>matériaux</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>porter tous les matériaux à %1</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>matériaux&#xa0;: %1 portés à %2</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>artefacts soneaus</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>porter tous les artefacts soneaus à %1</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>artefacts soneaus&#xa0;: %1 portés à %2</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1&#xa0;: %2 écrit, %3 maintenant (%4 objets)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1&#xa0;: %2 écrit, de %3 à %4 maintenant (%5 objets)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1&#xa0;: %2 écrit, %3 maintenant</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1&#xa0;: %2 écrit, de %3 à %4 maintenant</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>un autre programme a ouvert le fichier (fermez le jeu et l&apos;émulateur, puis réessayez)</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>Les valeurs de %1 restent telles qu&apos;elles sont sur le disque.</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>Ces valeurs vont changer dans %1&#xa0;:</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>fichier de sauvegarde d&apos;origine renommé en&#xa0;:
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>sauvegarde modifiée gardée en copie de secours sous le nom&#xa0;:
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>sauvegarde modifiée écrite sous le nom&#xa0;:
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>supprimé automatiquement&#xa0;: %1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>Pour annuler cette écriture, cliquez sur «&#xa0;Copies de secours...&#xa0;» de %1 dans le tableau des emplacements et restaurez %2, la sauvegarde du jeu qu&apos;elle a remplacée.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>Pour annuler cette écriture, cliquez sur «&#xa0;Copies de secours...&#xa0;» de %1 dans le tableau des emplacements et restaurez %2, la sauvegarde qu&apos;elle a remplacée&#xa0;; les sauvegardes faites par le jeu lui-même y sont les copies de secours %3.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>Pour annuler cette écriture, cliquez sur «&#xa0;Copies de secours...&#xa0;» de %1 dans le tableau des emplacements et restaurez la copie de secours listée après %2.</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>Pour annuler cette écriture, remettez %1 à la place de %2&#xa0;; %3, juste à côté, contient ce qui a été écrit.</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>Pour annuler cette écriture, remettez à la place de %1 une copie de secours plus ancienne qui se trouve à côté&#xa0;; %2 contient ce qui a été écrit.</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>Le jeu a sauvegardé cet emplacement il y a moins d&apos;une minute et tourne peut-être encore&#xa0;: fermez-le avant d&apos;écrire, sinon sa prochaine sauvegarde annulera les modifications</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>Le jeu a sauvegardé cet emplacement il y a %n minute et tourne peut-être encore&#xa0;: fermez-le avant d&apos;écrire, sinon sa prochaine sauvegarde annulera les modifications</numerusform>
            <numerusform>Le jeu a sauvegardé cet emplacement il y a %n minutes et tourne peut-être encore&#xa0;: fermez-le avant d&apos;écrire, sinon sa prochaine sauvegarde annulera les modifications</numerusform>
        </translation>
    </message>
</context>
</TS>
