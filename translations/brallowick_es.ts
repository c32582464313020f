<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Idioma (a partir del próximo inicio):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>El idioma del sistema</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>Buscando dónde guarda el programa sus archivos...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>No se pudo guardar el idioma:</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>A partir del próximo inicio, el programa usará el idioma del sistema.</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>A partir del próximo inicio, el programa usará este idioma: %1.</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>Versión %1.</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>Este programa es software libre bajo la %1; el texto completo está en el archivo %2 que viene con el programa.</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>La carpeta de ranuras de guardado que elijas se recuerda en el archivo %1.</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>Las copias de seguridad se conservan junto a cada %1, en la carpeta de su ranura: la partida del juego como %2, antes de que el programa escriba encima por primera vez, y cada partida que escribe el programa como %3.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>original del juego</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>escrita por esta app</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>corazones: %1, flechas: %2, rupias: %3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>no se puede restaurar: %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>leyendo...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>Leyendo las copias de seguridad de %1...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>La partida abierta aquí es de %1 y tiene cambios sin escribir</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>Escríbelos o descártalos antes de restaurar una copia de seguridad de esta ranura</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>No se pudieron listar las copias de seguridad de %1</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>No hay copias de seguridad en %1</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>Leyendo la copia de seguridad %1...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>No se pudo restaurar la copia de seguridad</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>No se escribió nada</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>Leyendo las copias de seguridad...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>La copia de seguridad %1 no se puede restaurar</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>¿Restaurar %1 con su copia de seguridad del %2?</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>Antes se conserva el %1 actual (%2) entre las copias de seguridad, así que podrás deshacer esta restauración de la misma manera.</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>no es una partida de este juego</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>%1 no tiene %2 ahora: se creará de nuevo a partir de esta copia de seguridad.</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>Restauración de la copia de seguridad cancelada</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>Restaurando %1 desde su copia de seguridad...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>archivo de guardado actual conservado como:
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>El juego guardó en %1 el %2, después de listar las copias de seguridad</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>No se restauró nada: la partida más reciente se queda como está</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>Vuelve a abrir las copias de seguridad para restaurar encima de ella</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>No se pudo restaurar la copia de seguridad</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>El archivo de guardado está intacto: contiene la partida que tenía o la restaurada</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>el archivo de guardado actual lo escribió esta app; su copia %1 lo conserva</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>copia de seguridad de los datos restaurados:
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>%1 restaurado desde la copia de seguridad:
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>borrado automáticamente: %1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>No se pudieron borrar las copias de seguridad antiguas</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>Se restauró la copia de seguridad</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>Se cerró la partida de %1 que estaba abierta: su archivo se reemplazó</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>No se restauró nada en %1, porque la ventana cambió mientras se preparaba la restauración; vuelve a abrir sus copias de seguridad para restaurar una.</translation>
    </message>
</context>
<context>
    <name>ButtonShowHide</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
</context>
<context>
    <name>ByteData</name>
    <message>
        <source>the requested byte pattern was found more than once</source>
        <translation>el patrón de bytes buscado aparece más de una vez</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>no se encontró el patrón de bytes buscado</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>Terminando de escribir antes de cerrar la ventana: espera un momento...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>La escritura lleva %1 segundos esperando a que el disco responda sobre %2. El archivo de guardado queda intacto en cualquier caso: se reemplaza de una vez, así que contiene la partida antigua o la nueva, y la próxima escritura borra lo que quede a su lado. ¿Cerrar el programa de todos modos?</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>La escritura terminó antes de que respondieras, así que no se usó la respuesta.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>Restaura la durabilidad de espadas, arcos y escudos y rellena objetos en la partida de TOTK jugada en un emulador.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Uso: %1 [opción]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>Sin opciones, el programa abre su ventana.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>La carpeta de ranuras que elijas se recuerda en el archivo %1 de la carpeta desde la que se inició el programa, si ese archivo está ahí, y si no, en %2.</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>Iniciado desde esta carpeta, el programa usa %1.</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>Antes de escribir por primera vez sobre una partida del juego, el programa conserva la partida del juego junto a %1 como %2, y cada partida que escribe como %3; el botón &quot;%4&quot; de la tabla de ranuras restaura una de ellas.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1: &quot;%2&quot; no es una opción de este programa; &quot;%3&quot; muestra sus opciones.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>Escribir cambios</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Seguir aquí</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>La unidad está llena: libera espacio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>Permite escribir en el archivo y vuelve a intentarlo: desmarca &quot;Solo lectura&quot; en sus Propiedades en el Explorador de archivos o, si está en una tarjeta de memoria, desactiva su interruptor de bloqueo.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>Permite escribir en el archivo y vuelve a intentarlo: date permiso de escritura en sus Propiedades en el gestor de archivos o, si está en una tarjeta de memoria, desactiva su interruptor de bloqueo.</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>Otro programa está usando el archivo: cierra el emulador y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>No tienes permiso para usar este archivo o carpeta: revisa los permisos en sus Propiedades o usa una carpeta tuya, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>El archivo o la carpeta no está o se movió: comprueba que siga ahí y que su unidad esté conectada, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>Vuelve a intentarlo; si sigue fallando, comprueba que la unidad esté conectada y funcione.</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>no se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>no se pudo copiar %1: %2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>no se pudo volcar %1 al disco: %2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>no se pudo renombrar %1: %2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>no se pudo reemplazar %1: %2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>no se pudo borrar %1: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>no se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>no se pudo listar %1: %2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>no se pudo examinar %1: %2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>no se pudo leer la fecha de modificación de %1: %2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>no se pudo cambiar la fecha de modificación de %1: %2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>no se pudieron leer los permisos de %1: %2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>no se pudo cambiar el propietario de %1: %2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>no se pudo seguir el enlace %1: %2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>no se pudo obtener la ruta completa de %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>el archivo ocupa %1 bytes, más de lo que puede ocupar una partida (como máximo %2 bytes)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>Algo salió mal de forma inesperada: %1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>Elige o confirma la carpeta que contiene tus ranuras de guardado de TOTK.
Esta carpeta está dentro de las carpetas de tu emulador. Haz clic en &quot;Ayuda para 
elegir la carpeta&quot; para saber más.</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>Carpeta elegida</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>Confirmar carpeta
y continuar</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>Ayuda para elegir
la carpeta</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>Elegir otra
carpeta</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>Elegir un solo
archivo de guardado</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>Buscar ranuras automáticamente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>Haz clic en los botones para restaurar y rellenar objetos del juego</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>Haz clic en estos botones para restaurar la
durabilidad de las armas y los corazones</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>Haz clic en estos botones para rellenar flechas,
rupias y materiales. O no los uses para que
tu partida sea más auténtica.</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>Activa o desactiva el
modo aguafiestas para
escribir números grandes</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>Activar modo
aguafiestas</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>Desactivar modo
aguafiestas</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>Escribir o descartar los cambios de la partida</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>Escribir cambios
en el archivo</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>Descartar cambios
y volver</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>Descartar cambios y
reabrir el archivo</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>Volver a aplicar los
cambios deshechos</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
</context>
<context>
    <name>FrameForProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>Haz clic en &quot;Abrir el archivo de la ranura más reciente&quot; o en &quot;Activar apertura de ranuras antiguas&quot;
El juego usa de slot_00 a slot_05 en un orden que para nosotros es aleatorio.
Normalmente puedes ignorar el nombre de la ranura y usar &quot;Abrir el archivo de la ranura más reciente&quot;</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>Orden por fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation>Modificado por</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Rupees</source>
        <translation>Rupias</translation>
    </message>
    <message>
        <source>Hearts of %1: %2</source>
        <translation>Corazones de %1: %2</translation>
    </message>
    <message>
        <source>Arrows of %1: %2</source>
        <translation>Flechas de %1: %2</translation>
    </message>
    <message>
        <source>Rupees of %1: %2</source>
        <translation>Rupias de %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>leyendo...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>Tabla de ranuras de guardado</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>Abrir el archivo de la
ranura más reciente</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>Volver a elegir
carpeta</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>Activar apertura de
ranuras antiguas</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>Desactivar apertura de
ranuras antiguas</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>Copias de seguridad de la ranura más reciente...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>el juego</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>esta app</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>error al interpretar el código de estado</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Copias de seguridad...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>Salir durante una escritura</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>Volver a aplicar los cambios deshechos</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>Ranuras encontradas</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>Se encontraron ranuras de guardado en varias carpetas; primero, la de la partida más reciente.
Elige la carpeta que quieres usar:</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>Usar esta carpeta</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>Copias de seguridad de %1</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>Las copias de seguridad de %1, de la más reciente a la más antigua. Elige una para restaurarla:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurar una copia de seguridad</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>Cambios sin escribir</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>La partida abierta tiene cambios que no se escribieron en el archivo de guardado.

¿Quieres escribirlos ahora, descartarlos o seguir en el programa?</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>No se encontraron ranuras</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>Elige la carpeta del emulador portátil</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>archivos de guardado (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>todos los archivos (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>Falta el valor de %1</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>Cómo elegir la carpeta que contiene las ranuras de guardado de TOTK</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>La carpeta que contiene las ranuras de guardado de TOTK tiene subcarpetas llamadas %1, %2, %3, etc.</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>Seguramente tendrás que activar &quot;Elementos ocultos&quot; en la configuración de Windows.</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>La ruta de la carpeta puede ser parecida a esta: %1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>O a esta: %1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>Puede que tu emulador tenga dos copias de la carpeta de las ranuras de guardado de TOTK: una llamada &quot;%1&quot; y otra llamada &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>En nuestras pruebas, esta carpeta funcionó:
%1
pero esta otra no:
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>En la siguiente ventana tendrás que elegir la carpeta que contiene las ranuras de guardado de TOTK. %1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>Elige la carpeta que contiene las ranuras de guardado. Ruta de ejemplo: %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>There is always a risk of data loss when using tools like this. By using this app you are accepting responsibility for any data loss.

This app will attempt to:
- Create a backup of the current save file
- Write a new save file
- Delete older backup files in some cases</source>
        <translation>Con herramientas como esta siempre hay riesgo de perder datos. Al usar esta app, aceptas la responsabilidad por cualquier pérdida de datos.

Esta app intentará:
- Crear una copia de seguridad del archivo de guardado actual
- Escribir un nuevo archivo de guardado
- Borrar copias de seguridad antiguas en algunos casos</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>En Linux y en la Steam Deck, el emulador suele guardar sus datos en %1, o en %2 si se instaló como app Flatpak.</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>Entonces, la ruta de la carpeta puede ser parecida a esta: %1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>Si el emulador guarda sus datos en la tarjeta SD, están en %1, dentro de la carpeta de la tarjeta.</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>Las carpetas cuyo nombre empieza por un punto, como %1 y %2, están ocultas; el selector de carpetas de este programa sí las muestra.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>El botón &quot;%1&quot; busca en todos estos lugares por ti.</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>En Windows, el emulador guarda sus datos en la carpeta oculta %1, es decir, %2.</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>Para llegar ahí, escribe %1 en la barra de direcciones del selector de carpetas y pulsa Enter.</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>El emulador también puede mostrarte la carpeta: en su lista de juegos, haz clic derecho en el juego y elige la opción que abre la ubicación de sus datos de guardado; luego copia la ruta de la barra de direcciones de la ventana que se abre.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>El botón &quot;%1&quot; busca en %2 y %3 por ti.</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>no se puede cargar la imagen del botón %1 (%2)</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>la imagen del botón %1 mide %2x%3 píxeles; debe medir %4x%4 píxeles</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1: --language necesita un idioma: %2.</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1: el programa no está disponible en &quot;%2&quot;; idiomas disponibles: %3.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>Usa este idioma en vez del idioma del sistema: %1.</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>Si la opción se indica más de una vez, vale la última.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>Se está escribiendo una partida: espera a que termine y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>Se canceló la búsqueda de ranuras de guardado</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>Se canceló la lectura.</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>patrón de bytes: %1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>posición: %1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>valor: %1</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Opening %1...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>No se puede abrir %1: no se pudo leer: %2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>No se pudo abrir %1: el archivo no existe</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>No se pudo abrir el archivo de guardado</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>No parece un archivo de guardado válido de este juego</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>Se abrieron los datos de guardado de %1 en la carpeta %2</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>No se pudo comprobar si el juego guardó encima de lo que escribió este programa</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>No se pudo abrir: %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>No se pudo abrir %1: no se pudo leer el archivo: %2</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>Los cambios que este programa escribió en %1 el %2 no se mantuvieron: el juego guardó encima el %3</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>El juego seguía abierto en el emulador y, al guardar, volvió a poner sus propios valores</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>Para conservar los cambios: cierra el juego en el emulador, abre esta ranura, vuelve a aplicar los cambios, escríbelos y luego inicia el juego y carga la partida</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>&quot;Volver a aplicar los cambios deshechos&quot; repite las mismas restauraciones y rellenos; luego escribe como siempre</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>corazones: %1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>corazones máximos: %1</translation>
    </message>
    <message>
        <source>arrows: %1</source>
        <translation>flechas: %1</translation>
    </message>
    <message>
        <source>rupees: %1</source>
        <translation>rupias: %1</translation>
    </message>
    <message>
        <source>Error: no save data is loaded</source>
        <translation>Error: no hay datos de guardado cargados</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>No hay cambios deshechos que volver a aplicar</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>¿Volver a aplicar los cambios que este programa escribió el %1 y que el juego deshizo al guardar?</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>Se aplican a la partida abierta aquí; no se escribe nada hasta que tú lo hagas.</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>error de valor: %1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>error de valor:</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>No hay cambios que escribir</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>Escritura de cambios cancelada</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Escribiendo %1...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>No se pudo leer la partida más reciente: %1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>El archivo más reciente no parece un archivo de guardado válido de este juego</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>No se pudo escribir la partida</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>No se pudo escribir la partida: %1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>La partida sigue abierta con todos sus cambios; no se perdió nada. Puedes volver a intentar escribirla.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>No se pudieron borrar las copias de seguridad antiguas</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>No se pudieron borrar las copias de seguridad antiguas: %1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>Se escribió la partida y sigue abierta con todos sus cambios.</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>El juego guardó en esta ranura el %1, después de abrirla aquí</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>El juego guardó en este archivo el %1, después de abrirlo aquí</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>La partida abierta aquí se conserva con sus cambios; no se escribió nada</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>Se abrió la partida más reciente y se le volvió a aplicar %n cambio hecho aquí; no se escribió nada</numerusform>
            <numerusform>Se abrió la partida más reciente y se le volvieron a aplicar los %n cambios hechos aquí; no se escribió nada</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>Vuelve a escribir para conservarlos</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>No hay cambios que descartar</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>La partida abierta aquí tiene cambios sin escribir: escríbelos o descártalos antes de abrir otra partida.</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1 se leyó cuando la ventana ya había pasado a otra cosa, así que no se abrió.</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>No se usó la respuesta: la partida abierta cambió mientras la pregunta seguía abierta.</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>La recarga no se completó.</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>Recarga completada.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>No se encontró ningún entorno gráfico: %1 es un programa de escritorio y necesita un sistema de ventanas.
En un equipo sin pantalla, ejecútalo en una pantalla virtual:
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>No se encontró ningún entorno gráfico: %1 es un programa de escritorio y necesita un sistema de ventanas.
En un equipo sin pantalla, ejecútalo en una pantalla virtual, desde la raíz del proyecto:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>%1 no pudo abrir su ventana (mira el mensaje de arriba).
Si este equipo no tiene pantalla, ejecútalo en una pantalla virtual:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>%1 no pudo abrir su ventana (mira el mensaje de arriba).
Si este equipo no tiene pantalla, ejecútalo en una pantalla virtual, desde la raíz del proyecto:
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>No se encontró ningún entorno gráfico para %1: el resultado solo se mostró en la terminal.</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 no pudo iniciarse: %2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>la ruta recordada no es una carpeta: %1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>la carpeta recordada no contiene ranuras de guardado: %1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>no hay ninguna carpeta recordada</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>el archivo donde se recuerda no contiene una ruta en forma de texto</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>Restaurar durabilidad
de espadas</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>durabilidad de espadas</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>Restaurar durabilidad
de arcos</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>durabilidad de arcos</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>Restaurar durabilidad
de escudos</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>durabilidad de escudos</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>Rellenar corazones</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>relleno de corazones</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>Rellenar flechas</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>relleno de flechas</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>Rellenar rupias</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>relleno de rupias</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>Rellenar materiales</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>relleno de materiales</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>Rellenar
dispositivos zonai</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>relleno de dispositivos zonai</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>%1 de %2 objetos cambiados</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>Corazones rellenados de %1 a %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>Los corazones no cambian: %1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>Corazones reducidos de %1 a %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>Flechas rellenadas de %1 a %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>Las flechas no cambian: %1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>Flechas reducidas de %1 a %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>Rupias rellenadas de %1 a %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>Las rupias no cambian: %1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>Rupias reducidas de %1 a %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>Durabilidad de todas las espadas restaurada a %1 como mínimo</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>Durabilidad de todos los arcos restaurada a %1 como mínimo</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>Durabilidad de todos los escudos restaurada a %1 como mínimo</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>Todos los materiales rellenados a %1 como mínimo</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>Todos los dispositivos zonai rellenados a %1 como mínimo</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>no es una partida de este juego</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>no se pudo leer: %1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>el número de flechas está fuera del rango permitido: %1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>el número de rupias está fuera del rango permitido: %1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>la cantidad de materiales está fuera del rango permitido: %1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>la cantidad de dispositivos zonai está fuera del rango permitido: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>el archivo siguió cambiando mientras se leía (puede que el juego esté guardando)</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>el archivo de guardado %1 se modificó después de abrirlo</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>Haz clic en &quot;Ayuda para elegir la carpeta&quot; para saber dónde encontrarlas y luego en &quot;Elegir otra carpeta&quot;</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>Buscando ranuras de guardado...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>Buscando en %1  (%2 elementos revisados)</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>No se encontraron ranuras de guardado en: %1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>También se encontraron ranuras de guardado en: %1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>Se mantiene la carpeta que elegiste mientras tanto</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>No se encontraron ranuras de guardado. Se buscó en:</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>No se encontraron ranuras de guardado en los lugares habituales.

Si tu emulador es portátil (guarda sus datos en una carpeta &quot;user&quot; junto al programa), también se puede buscar en su carpeta.

¿Quieres elegir una carpeta para buscar?</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>No se pudo buscar en la carpeta elegida</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>No se encontraron ranuras de guardado en los lugares habituales.</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>Para encontrarlas, haz clic en &quot;Buscar ranuras automáticamente&quot; y busca en la carpeta que quieras, o elige la carpeta con &quot;Elegir otra carpeta&quot;; &quot;Ayuda para elegir la carpeta&quot; explica dónde las guarda el emulador.</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>Se encontraron %1 carpetas con ranuras de guardado; se muestra la de la partida más reciente. Haz clic en &quot;Buscar ranuras automáticamente&quot; para elegir otra</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>La búsqueda se detuvo tras revisar %1 elementos; no se buscó en las carpetas más profundas</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>La búsqueda se detuvo al llegar a su límite de %1 milisegundos; no se buscó en las carpetas más profundas</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>La búsqueda abandonó %1: no respondió en %2 milisegundos; no se buscó nada dentro</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>La búsqueda omitió %1: ahí hay montado un recurso compartido de red o un sistema de archivos en espacio de usuario</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>Para usar las ranuras de guardado que contenga, elígela con &quot;Elegir otra carpeta&quot;</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>todavía sin partidas, %n ranura</numerusform>
            <numerusform>todavía sin partidas, %n ranuras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>partida más reciente: %1, %n ranura</numerusform>
            <numerusform>partida más reciente: %1, %n ranuras</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>No se eligió ninguna carpeta; la carpeta de las ranuras de guardado NO ha cambiado</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>No se pudo cargar la carpeta de las ranuras de guardado</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>Se produjo un error al cargar la carpeta de las ranuras de guardado</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>La carpeta de las ranuras de guardado NO ha cambiado</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>Leyendo las ranuras de guardado...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>Comprobando la carpeta de ranuras recordada...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>Carpeta de las ranuras de guardado cargada</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>Buscando las ranuras de guardado...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>No se pudo leer la carpeta recordada: %1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>La carpeta recordada %1 no se encuentra: ¿está insertada la tarjeta SD o se movió la carpeta?</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>La carpeta recordada %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>La carpeta recordada %1 ya no contiene carpetas de ranuras de guardado.</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>No se puede leer la carpeta recordada %1: %2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>Buscando ranuras de guardado en %1...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>No se pudo buscar ranuras de guardado en la carpeta elegida</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>La carpeta elegida no contiene ranuras de guardado</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>Se ha fijado la carpeta de las ranuras de guardado</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>No se pudo recordar la carpeta de las ranuras de guardado para el próximo inicio</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>Ranuras de guardado encontradas en: %1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>Haz clic en &quot;Confirmar carpeta y continuar&quot; para usarlas</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>No se pudo actualizar la tabla de ranuras</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>No se ha fijado la carpeta de las ranuras de guardado</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>Las ranuras que no se pudieron leer aparecen marcadas así en la tabla de ranuras</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>Tabla de ranuras actualizada</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>No hay ninguna ranura que abrir: la tabla de ranuras está vacía</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>No hay ninguna ranura en la posición %1 de la tabla de ranuras</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>Las ranuras de la carpeta %1 se leyeron cuando la ventana ya había pasado a otra cosa, así que no se muestran.</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>Leyendo los valores de las ranuras de guardado...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>No se pudieron leer los valores de %1: %2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>No se pudo buscar ranuras de guardado en la carpeta</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>La carpeta %1 no contiene carpetas de ranuras de guardado.</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>Indica la carpeta de las ranuras de guardado con %1 o elígela una vez en la ventana.</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>No se pudieron leer las ranuras de guardado</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>La carpeta %1 no contiene ranuras de guardado.</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>No hay ninguna ranura %1 en %2.</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>La ranura %1 no contiene ningún archivo de guardado.</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>No se pudo leer la ranura %1: %2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>No hay nada que cambiar en %1: ya tiene estos valores.</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>No se escribió nada: vuelve a ejecutar el comando con %1 para escribir estos cambios.</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>El juego guardó en %1 el %2, después de leerla; no se escribió nada.</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>Cierra el juego en el emulador y vuelve a ejecutar el comando.</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>No se pudo escribir la partida</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>No se perdió nada; puedes volver a ejecutar el comando.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>No se pudieron borrar las copias de seguridad antiguas</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>Se escribió la partida.</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1: %2 necesita un valor a continuación.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1: &quot;%2&quot; no es una opción ni un tipo que restaurar; &quot;%3&quot; los muestra.</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1: %2 aparece dos veces.</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1: %2 no admite cantidad.</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1: la cantidad de %2 debe ser un número entero de 0 a %3, no &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1: indica al menos un tipo que restaurar, por ejemplo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>Recarga sin ventana: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1, %2, %3, %4, %5, %6, %7 o %8</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND es %1; sin N, las flechas suben a %2, las rupias a %3, los materiales a %4 y los dispositivos zonai a %5.</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>Cambia la ranura más reciente de la carpeta recordada, o la ranura indicada con %1 en la carpeta indicada con %2; sin %3 solo muestra lo que cambiaría, y con %3 escribe con las mismas copias de seguridad que la ventana.</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>Con %1 también muestra el resultado en una ventana pequeña, para el Modo de juego de la Steam Deck.</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>Termina con el estado %1 si escribió, no encontró nada que cambiar o solo mostró los cambios; con %2 si algo falló, y con %3 si la línea de comandos es incorrecta.</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>durabilidad de espadas</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>restaurar la durabilidad de todas las espadas</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>espadas: %1 restauradas</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>durabilidad de arcos</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>restaurar la durabilidad de todos los arcos</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>arcos: %1 restaurados</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>durabilidad de escudos</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>restaurar la durabilidad de todos los escudos</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>escudos: %1 restaurados</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>rellenar los corazones al máximo</translation>
    </message>
    <message>
        <source>hearts %1 → %2</source>
        <translation>corazones %1 → %2</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>flechas</translation>
    </message>
    <message>
        <source>raise arrows to %1</source>
        <translation>subir las flechas a %1</translation>
    </message>
    <message>
        <source>arrows %1 → %2</source>
        <translation>flechas %1 → %2</translation>
    </message>
    <message>
        <source>rupees</source>
        <translation>rupias</translation>
    </message>
    <message>
        <source>raise rupees to %1</source>
        <translation>subir las rupias a %1</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>rupias %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>materiales</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>subir todos los materiales a %1</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>materiales: %1 subidos a %2</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>dispositivos zonai</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>subir todos los dispositivos zonai a %1</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>dispositivos zonai: %1 subidos a %2</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1: se escribió %2, ahora %3 (%4 objetos)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1: se escribió %2, ahora de %3 a %4 (%5 objetos)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1: se escribió %2, ahora %3</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1: se escribió %2, ahora de %3 a %4</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>otro programa tiene el archivo abierto (cierra el juego y el emulador, y vuelve a intentarlo)</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>Los valores de %1 se quedan como están en el disco.</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>Estos valores cambiarán en %1:</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>archivo de guardado original renombrado como:
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>copia de seguridad de los datos modificados:
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>datos modificados escritos como:
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>borrado automáticamente: %1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>Para deshacer esta escritura, haz clic en &quot;Copias de seguridad...&quot; de %1 en la tabla de ranuras y restaura %2, la partida del juego que se reemplazó.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>Para deshacer esta escritura, haz clic en &quot;Copias de seguridad...&quot; de %1 en la tabla de ranuras y restaura %2, la partida que se reemplazó; las partidas del propio juego son las copias de seguridad %3 de esa lista.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>Para deshacer esta escritura, haz clic en &quot;Copias de seguridad...&quot; de %1 en la tabla de ranuras y restaura la copia de seguridad que aparece después de %2.</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>Para deshacer esta escritura, vuelve a poner %1 en lugar de %2; %3, a su lado, contiene lo que se escribió.</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>Para deshacer esta escritura, pon en lugar de %1 una copia de seguridad anterior de las que están a su lado; %2 contiene lo que se escribió.</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>El juego guardó en esta ranura hace menos de un minuto y puede que siga abierto: ciérralo antes de escribir, o su próximo guardado deshará los cambios</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>El juego guardó en esta ranura hace %n minuto y puede que siga abierto: ciérralo antes de escribir, o su próximo guardado deshará los cambios</numerusform>
            <numerusform>El juego guardó en esta ranura hace %n minutos y puede que siga abierto: ciérralo antes de escribir, o su próximo guardado deshará los cambios</numerusform>
        </translation>
    </message>
</context>
</TS>
