<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Idioma (a partir da próxima inicialização):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>O idioma do sistema</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>Procurando onde o programa guarda os arquivos dele...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>Não foi possível guardar o idioma:</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>A partir da próxima inicialização, o programa vai usar o idioma do sistema.</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>A partir da próxima inicialização, o programa vai usar este idioma: %1.</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>Versão %1.</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>Este programa é software livre sob a %1; o texto completo está no arquivo %2 que vem com o programa.</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>A pasta de slots de save que você escolher fica guardada no arquivo %1.</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>Os backups ficam ao lado de cada %1, na pasta do slot: o save do jogo como %2, antes de o programa gravar por cima dele pela primeira vez, e cada save que o programa grava como %3.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>o original do jogo</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>gravado por este app</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>corações: %1, flechas: %2, rupias: %3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>não pode ser restaurado: %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lendo...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>Lendo os backups de %1...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>O save aberto aqui é de %1 e tem alterações não gravadas</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>Grave ou descarte as alterações antes de restaurar um backup deste slot</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>Não foi possível listar os backups de %1</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>Não há backups em %1</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>Lendo o backup %1...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>Não foi possível restaurar o backup</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>Nada foi gravado</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>Lendo os backups...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>O backup %1 não pode ser restaurado</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>Restaurar %1 com o backup de %2?</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>Antes, o %1 atual (%2) é guardado entre os backups, então você pode desfazer esta restauração do mesmo jeito.</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>não é um save deste jogo</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>%1 não tem %2 agora: ele será criado de novo a partir deste backup.</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>Restauração do backup cancelada</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>Restaurando %1 a partir do backup...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>arquivo de save atual guardado como:
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>O jogo salvou no %1 em %2, depois que os backups foram listados</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>Nada foi restaurado: o save mais recente ficou como estava</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>Abra os backups de novo para restaurar por cima dele</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>Falha ao restaurar o backup</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>O arquivo de save está íntegro: ele contém o save que tinha ou o restaurado</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>o arquivo de save atual foi gravado por este app; a cópia %1 dele já o preserva</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>backup dos dados restaurados gravado como:
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>%1 restaurado a partir do backup:
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>excluído automaticamente: %1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Falha ao excluir os backups antigos</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>O backup foi restaurado</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>O save de %1 que estava aberto foi fechado: o arquivo dele foi substituído</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>Nada foi restaurado em %1, porque a janela mudou enquanto a restauração era preparada; abra os backups do slot de novo para restaurar um.</translation>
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
        <translation>o padrão de bytes procurado aparece mais de uma vez</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>o padrão de bytes procurado não foi encontrado</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>Terminando de gravar antes de fechar a janela: aguarde...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>A gravação está esperando há %1 segundos que o disco responda sobre %2. O arquivo de save fica íntegro de qualquer forma: ele é substituído de uma vez só, então contém o save antigo ou o novo, e a próxima gravação apaga o que sobrar ao lado dele. Fechar o programa mesmo assim?</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>A gravação terminou antes da sua resposta, por isso ela não foi usada.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>Restaura a durabilidade de espadas, arcos e escudos e repõe itens no save de TOTK jogado em um emulador.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>Uso: %1 [opção]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>Sem opção, o programa abre a janela dele.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>A pasta de slots que você escolher fica guardada no arquivo %1 da pasta de onde o programa foi aberto, se esse arquivo estiver lá, e, caso contrário, em %2.</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>Aberto a partir desta pasta, o programa usa %1.</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>Antes de gravar pela primeira vez por cima de um save do jogo, o programa guarda o save do jogo ao lado de %1 como %2, e cada save que ele grava como %3; o botão &quot;%4&quot; da tabela de slots restaura um deles.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1: &quot;%2&quot; não é uma opção deste programa; &quot;%3&quot; mostra as opções.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Mostra a versão do programa e sai.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>Gravar alterações</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Descartar alterações</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Continuar aqui</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>A unidade está cheia: libere espaço e tente de novo.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>Libere o arquivo para gravação e tente de novo: desmarque &quot;Somente leitura&quot; nas Propriedades dele no Explorador de Arquivos ou, se estiver em um cartão de memória, destrave a chave de bloqueio.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>Libere o arquivo para gravação e tente de novo: nas Propriedades dele, no gerenciador de arquivos, dê permissão de gravação ao seu usuário ou, se estiver em um cartão de memória, destrave a chave de bloqueio.</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>Outro programa está usando o arquivo: feche o emulador e tente de novo.</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>Você não tem permissão para usar este arquivo ou pasta: confira as permissões nas Propriedades ou use uma pasta sua, e tente de novo.</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>O arquivo ou a pasta sumiu ou foi movido: confira se ainda está lá e se a unidade está conectada, e tente de novo.</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>Tente de novo; se continuar falhando, confira se a unidade está conectada e funcionando.</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>não foi possível copiar %1: %2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>não foi possível descarregar %1 no disco: %2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>não foi possível renomear %1: %2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>não foi possível substituir %1: %2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>não foi possível excluir %1: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>não foi possível listar %1: %2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>não foi possível examinar %1: %2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>não foi possível ler a data de modificação de %1: %2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>não foi possível alterar a data de modificação de %1: %2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>não foi possível ler as permissões de %1: %2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>não foi possível alterar o dono de %1: %2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>não foi possível seguir o link %1: %2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>não foi possível obter o caminho completo de %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>o arquivo tem %1 bytes, mais do que um save pode ter (no máximo %2 bytes)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>Algo deu errado de forma inesperada: %1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>Escolha ou confirme a pasta que contém os seus slots de save de TOTK.
Essa pasta fica dentro das pastas do seu emulador. Clique em &quot;Ajuda para 
escolher a pasta&quot; para saber mais.</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>Pasta escolhida</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>Confirmar pasta
e continuar</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>Ajuda para escolher
a pasta</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>Escolher outra
pasta</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>Escolher um único
arquivo de save</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>Procurar slots automaticamente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>Clique nos botões para restaurar e repor itens do jogo</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>Clique nestes botões para restaurar a
durabilidade das armas e os corações</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>Clique nestes botões para repor flechas,
rupias e materiais. Ou deixe-os de lado para
que a sua jogatina fique mais autêntica.</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>Ativa ou desativa o
modo estraga-prazeres
para digitar números altos</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>Ativar modo
estraga-prazeres</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>Desativar modo
estraga-prazeres</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>Gravar ou descartar as alterações do save</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>Gravar alterações
no arquivo de save</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>Descartar alterações
e voltar</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>Descartar alterações e
reabrir o arquivo de save</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>Reaplicar as
alterações desfeitas</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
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
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>Clique em &quot;Abrir o arquivo do slot mais recente&quot; ou em &quot;Ativar abertura de slots antigos&quot;
O jogo usa de slot_00 a slot_05 em uma ordem que, para nós, é aleatória.
Normalmente você pode ignorar o nome do slot e só usar &quot;Abrir o arquivo do slot mais recente&quot;</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>Ordem por data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation>Modificado por</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corações</translation>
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
        <translation>Corações de %1: %2</translation>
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
        <translation>sem dados</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lendo...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>Tabela de slots de save</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>Abrir o arquivo do
slot mais recente</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>Voltar à escolha
da pasta</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>Ativar abertura de
slots antigos</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>Desativar abertura de
slots antigos</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>Backups do slot mais recente...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>o jogo</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>este app</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>erro ao interpretar o código de status</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Backups...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>Sair durante uma gravação</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>Reaplicar as alterações desfeitas</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>Slots encontrados</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>Foram encontrados slots de save em várias pastas; primeiro, a do save mais recente.
Escolha a pasta que você quer usar:</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>Usar esta pasta</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>Backups de %1</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>Os backups de %1, do mais recente ao mais antigo. Escolha um para restaurar:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurar um backup</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>Alterações não gravadas</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>O save aberto tem alterações que não foram gravadas no arquivo de save.

Gravar agora, descartar ou continuar no programa?</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>Nenhum slot encontrado</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>Escolha a pasta do emulador portátil</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>arquivos de save (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>todos os arquivos (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>Falta o valor de %1</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>Como escolher a pasta que contém os slots de save de TOTK</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>A pasta que contém os slots de save de TOTK tem subpastas chamadas %1, %2, %3 etc.</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>Provavelmente você vai precisar ativar &quot;Itens ocultos&quot; nas configurações do Windows.</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>O caminho da pasta pode ser parecido com este: %1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>Ou com este: %1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>Pode ser que o seu emulador tenha duas cópias da pasta dos slots de save de TOTK: uma chamada &quot;%1&quot; e outra chamada &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>Nos nossos testes, esta pasta funcionou:
%1
mas esta outra não:
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>Na próxima janela, você vai escolher a pasta que contém os slots de save de TOTK. %1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>Escolha a pasta que contém os slots de save. Caminho de exemplo: %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>There is always a risk of data loss when using tools like this. By using this app you are accepting responsibility for any data loss.

This app will attempt to:
- Create a backup of the current save file
- Write a new save file
- Delete older backup files in some cases</source>
        <translation>Com ferramentas como esta, sempre existe o risco de perder dados. Ao usar este app, você assume a responsabilidade por qualquer perda de dados.

Este app vai tentar:
- Criar um backup do arquivo de save atual
- Gravar um novo arquivo de save
- Excluir backups antigos em alguns casos</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>No Linux e no Steam Deck, o emulador costuma guardar os dados dele em %1, ou em %2 se foi instalado como app Flatpak.</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>Então o caminho da pasta pode ser parecido com este: %1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>Se o emulador guarda os dados no cartão SD, eles ficam em %1, dentro da pasta do cartão.</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>Pastas cujo nome começa com ponto, como %1 e %2, ficam ocultas; o seletor de pastas deste programa as mostra.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>O botão &quot;%1&quot; procura em todos esses lugares para você.</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>No Windows, o emulador guarda os dados dele na pasta oculta %1, ou seja, %2.</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>Para chegar lá, digite %1 na barra de endereço do seletor de pastas e pressione Enter.</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>O emulador também pode mostrar a pasta para você: na lista de jogos dele, clique com o botão direito no jogo e escolha a opção que abre o local dos dados de save; depois copie o caminho da barra de endereço da janela que abrir.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>O botão &quot;%1&quot; procura em %2 e %3 para você.</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>não foi possível carregar a imagem do botão %1 (%2)</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>a imagem do botão %1 tem %2x%3 pixels; ela precisa ter %4x%4 pixels</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1: --language precisa de um idioma: %2.</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1: o programa não está disponível em &quot;%2&quot;; idiomas disponíveis: %3.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>Usa este idioma em vez do idioma do sistema: %1.</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>Se a opção for informada mais de uma vez, vale a última.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>Um save está sendo gravado: espere terminar e tente de novo.</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>A busca por slots de save foi cancelada</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>A leitura foi cancelada.</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>padrão de bytes: %1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>posição: %1</translation>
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
        <translation>Abrindo %1...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>Não é possível abrir %1: não foi possível ler: %2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>Não foi possível abrir %1: o arquivo não existe</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>Não foi possível abrir o arquivo de save</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>Não parece ser um arquivo de save válido deste jogo</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>Foram abertos os dados do save de %1 na pasta %2</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>Não foi possível conferir se o jogo salvou por cima do que este programa gravou</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>Não foi possível abrir: %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>Não foi possível abrir %1: não foi possível ler o arquivo: %2</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>As alterações gravadas por este programa em %1 (%2) não foram mantidas: o jogo salvou por cima delas em %3</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>O jogo ainda estava aberto no emulador e, ao salvar, colocou de volta os próprios valores</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>Para manter as alterações: feche o jogo no emulador, abra este slot, reaplique as alterações, grave e depois inicie o jogo e carregue o slot</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>&quot;Reaplicar as alterações desfeitas&quot; repete as mesmas restaurações e reposições; depois grave normalmente</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>corações: %1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>corações máximos: %1</translation>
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
        <translation>Erro: nenhum save está carregado</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>Não há alterações desfeitas para reaplicar</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>Reaplicar as alterações que este programa gravou em %1 e que o jogo desfez ao salvar?</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>Elas são feitas no save aberto aqui; nada é gravado até que você grave.</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>erro de valor: %1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>erro de valor:</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>Não há alterações para gravar</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>Gravação das alterações cancelada</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Gravando %1...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>Não foi possível ler o save mais recente: %1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>O arquivo mais recente não parece ser um arquivo de save válido deste jogo</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>Falha ao gravar o save</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>Falha ao gravar o save: %1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>O save continua aberto com todas as alterações; nada foi perdido. Você pode tentar gravar de novo.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Falha ao excluir os backups antigos</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>Falha ao excluir os backups antigos: %1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>O save foi gravado e continua aberto com todas as alterações.</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>O jogo salvou neste slot em %1, depois que ele foi aberto aqui</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>O jogo salvou neste arquivo de save em %1, depois que ele foi aberto aqui</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>O save aberto aqui continua com as alterações; nada foi gravado</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>O save mais recente foi aberto e %n alteração feita aqui foi aplicada de novo a ele; nada foi gravado</numerusform>
            <numerusform>O save mais recente foi aberto e as %n alterações feitas aqui foram aplicadas de novo a ele; nada foi gravado</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>Grave de novo para mantê-las</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>Não há alterações para descartar</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>O save aberto aqui tem alterações não gravadas: grave ou descarte as alterações antes de abrir outro save.</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1 foi lido depois que a janela já tinha passado para outra coisa, por isso não foi aberto.</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>A resposta não foi usada: o save aberto mudou enquanto a pergunta estava aberta.</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>A reposição não deu certo.</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>Reposição concluída.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>Nenhum ambiente gráfico encontrado: %1 é um programa de desktop e precisa de um sistema de janelas.
Em uma máquina sem tela, execute-o em uma tela virtual:
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>Nenhum ambiente gráfico encontrado: %1 é um programa de desktop e precisa de um sistema de janelas.
Em uma máquina sem tela, execute-o em uma tela virtual, a partir da raiz do projeto:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>%1 não conseguiu abrir a janela (veja a mensagem acima).
Se esta máquina não tem tela, execute-o em uma tela virtual:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>%1 não conseguiu abrir a janela (veja a mensagem acima).
Se esta máquina não tem tela, execute-o em uma tela virtual, a partir da raiz do projeto:
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>Nenhum ambiente gráfico encontrado para %1: o resultado só foi mostrado no terminal.</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 não conseguiu iniciar: %2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>o caminho guardado não é uma pasta: %1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>a pasta guardada não contém slots de save: %1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>nenhuma pasta foi guardada</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>o arquivo que a guarda não contém um caminho em forma de texto</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>Restaurar durabilidade
das espadas</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>durabilidade das espadas</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>Restaurar durabilidade
dos arcos</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>durabilidade dos arcos</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>Restaurar durabilidade
dos escudos</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>durabilidade dos escudos</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>Repor corações</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>reposição de corações</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>Repor flechas</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>reposição de flechas</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>Repor rupias</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>reposição de rupias</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>Repor materiais</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>reposição de materiais</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>Repor
dispositivos zonai</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>reposição de dispositivos zonai</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>%1 de %2 itens alterados</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>Corações repostos de %1 para %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>Os corações não mudaram: %1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>Corações reduzidos de %1 para %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>Flechas repostas de %1 para %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>As flechas não mudaram: %1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>Flechas reduzidas de %1 para %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>Rupias repostas de %1 para %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>As rupias não mudaram: %1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>Rupias reduzidas de %1 para %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>Durabilidade de todas as espadas restaurada para no mínimo %1</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>Durabilidade de todos os arcos restaurada para no mínimo %1</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>Durabilidade de todos os escudos restaurada para no mínimo %1</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>Todos os materiais repostos para no mínimo %1</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>Todos os dispositivos zonai repostos para no mínimo %1</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>não é um save deste jogo</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>não foi possível ler: %1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>o número de flechas está fora do limite permitido: %1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>o número de rupias está fora do limite permitido: %1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>a quantidade de materiais está fora do limite permitido: %1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>a quantidade de dispositivos zonai está fora do limite permitido: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>o arquivo continuou mudando enquanto era lido (o jogo pode estar salvando)</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>o arquivo de save %1 foi modificado depois de ser aberto</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>Clique em &quot;Ajuda para escolher a pasta&quot; para saber onde encontrá-los e depois em &quot;Escolher outra pasta&quot;</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>Procurando slots de save...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>Procurando em %1  (%2 itens verificados)</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>Nenhum slot de save encontrado em: %1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>Também foram encontrados slots de save em: %1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>A pasta que você escolheu nesse meio-tempo foi mantida</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>Nenhum slot de save encontrado. A busca procurou em:</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>Nenhum slot de save foi encontrado nos lugares de costume.

Se o seu emulador for portátil (ele guarda os dados em uma pasta &quot;user&quot; ao lado do programa), a pasta dele também pode ser pesquisada.

Escolher uma pasta para procurar?</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>Não foi possível procurar na pasta escolhida</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>Nenhum slot de save foi encontrado nos lugares de costume.</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>Para encontrá-los, clique em &quot;Procurar slots automaticamente&quot; e procure na pasta que quiser, ou escolha a pasta com &quot;Escolher outra pasta&quot;; &quot;Ajuda para escolher a pasta&quot; explica onde o emulador os guarda.</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>Foram encontradas %1 pastas com slots de save; é mostrada a do save mais recente. Clique em &quot;Procurar slots automaticamente&quot; para escolher outra</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>A busca parou depois de verificar %1 itens; as pastas mais internas não foram pesquisadas</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>A busca parou no limite de tempo de %1 milissegundos; as pastas mais internas não foram pesquisadas</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>A busca desistiu de %1: não houve resposta em %2 milissegundos; nada dentro dela foi pesquisado</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>A busca pulou %1: há um compartilhamento de rede ou um sistema de arquivos em espaço de usuário montado ali</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>Para usar os slots de save que estão nela, escolha-a com &quot;Escolher outra pasta&quot;</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>nenhum save ainda, %n slot</numerusform>
            <numerusform>nenhum save ainda, %n slots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>save mais recente: %1, %n slot</numerusform>
            <numerusform>save mais recente: %1, %n slots</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>Nenhuma pasta foi escolhida; a pasta dos slots de save NÃO foi alterada</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>Não foi possível carregar a pasta dos slots de save</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>Ocorreu um erro ao carregar a pasta dos slots de save</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>A pasta dos slots de save NÃO foi alterada</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>Lendo os slots de save...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>Verificando a pasta de slots guardada...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>Pasta dos slots de save carregada</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>Procurando os slots de save...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>Não foi possível ler a pasta guardada: %1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>A pasta guardada %1 sumiu: o cartão SD está inserido ou a pasta foi movida?</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>A pasta guardada %1 não é uma pasta.</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>A pasta guardada %1 não contém mais pastas de slots de save.</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>Não foi possível ler a pasta guardada %1: %2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>Procurando slots de save em %1...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>Não foi possível procurar slots de save na pasta escolhida</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>A pasta escolhida não contém slots de save</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>A pasta dos slots de save foi definida</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>Não foi possível guardar a pasta dos slots de save para a próxima inicialização</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>Slots de save encontrados em: %1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>Clique em &quot;Confirmar pasta e continuar&quot; para usá-los</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>Não foi possível atualizar a tabela de slots</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>A pasta dos slots de save não foi definida</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>Os slots que não puderam ser lidos aparecem marcados assim na tabela de slots</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>Tabela de slots atualizada</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>Não há nenhum slot para abrir: a tabela de slots está vazia</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>Não há nenhum slot na posição %1 da tabela de slots</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>Os slots de save da pasta %1 foram lidos depois que a janela já tinha passado para outra coisa, por isso não são mostrados.</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>Lendo os valores dos slots de save...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>Não foi possível ler os valores de %1: %2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>Não foi possível procurar slots de save na pasta</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>A pasta %1 não contém pastas de slots de save.</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>Informe a pasta dos slots de save com %1 ou escolha-a uma vez na janela.</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>Não foi possível ler os slots de save</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>A pasta %1 não contém slots de save.</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>Não há nenhum slot %1 em %2.</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>O slot %1 não contém nenhum arquivo de save.</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>Não foi possível ler o slot %1: %2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>Nada para alterar em %1: ele já tem esses valores.</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>Nada foi gravado: execute o comando de novo com %1 para gravar essas alterações.</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>O jogo salvou no %1 em %2, depois que ele foi lido; nada foi gravado.</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>Feche o jogo no emulador e execute o comando de novo.</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>Falha ao gravar o save</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>Nada foi perdido; você pode executar o comando de novo.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>Falha ao excluir os backups antigos</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>O save foi gravado.</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1: %2 precisa de um valor logo depois.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1: &quot;%2&quot; não é uma opção nem um tipo para restaurar; &quot;%3&quot; mostra a lista.</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1: %2 aparece duas vezes.</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1: %2 não aceita quantidade.</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1: a quantidade de %2 precisa ser um número inteiro de 0 a %3, não &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1: informe pelo menos um tipo para restaurar, por exemplo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>Reposição sem janela: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1, %2, %3, %4, %5, %6, %7 ou %8</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND é %1; sem N, as flechas sobem para %2, as rupias para %3, os materiais para %4 e os dispositivos zonai para %5.</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>Altera o slot mais recente da pasta guardada, ou o slot indicado com %1 na pasta indicada com %2; sem %3 só mostra o que mudaria, e com %3 grava com os mesmos backups que a janela.</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>Com %1 também mostra o resultado em uma janela pequena, para o Modo de Jogo do Steam Deck.</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>Termina com o status %1 quando gravou, não encontrou nada para alterar ou só mostrou as alterações; %2 quando algo falhou; e %3 quando a linha de comando está errada.</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>durabilidade das espadas</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>restaurar a durabilidade de todas as espadas</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>espadas: %1 restauradas</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>durabilidade dos arcos</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>restaurar a durabilidade de todos os arcos</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>arcos: %1 restaurados</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>durabilidade dos escudos</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>restaurar a durabilidade de todos os escudos</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>escudos: %1 restaurados</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corações</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>repor os corações até o máximo</translation>
    </message>
    <message>
        <source>hearts %1 → %2</source>
        <translation>corações %1 → %2</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>flechas</translation>
    </message>
    <message>
        <source>raise arrows to %1</source>
        <translation>aumentar as flechas para %1</translation>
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
        <translation>aumentar as rupias para %1</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>rupias %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>materiais</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>aumentar todos os materiais para %1</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>materiais: %1 aumentados para %2</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>dispositivos zonai</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>aumentar todos os dispositivos zonai para %1</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>dispositivos zonai: %1 aumentados para %2</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1: %2 gravado, agora %3 (%4 itens)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1: %2 gravado, agora de %3 a %4 (%5 itens)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1: %2 gravado, agora %3</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1: %2 gravado, agora de %3 a %4</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>outro programa está com o arquivo aberto (feche o jogo e o emulador e tente de novo)</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>Os valores em %1 continuam como estão no disco.</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>Estes valores vão mudar em %1:</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>arquivo de save original renomeado para:
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>backup dos dados modificados gravado como:
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>dados modificados gravados como:
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>excluído automaticamente: %1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>Para desfazer esta gravação, clique em &quot;Backups...&quot; de %1 na tabela de slots e restaure %2, o save do jogo que foi substituído.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>Para desfazer esta gravação, clique em &quot;Backups...&quot; de %1 na tabela de slots e restaure %2, o save que foi substituído; os saves do próprio jogo são os backups %3 dessa lista.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>Para desfazer esta gravação, clique em &quot;Backups...&quot; de %1 na tabela de slots e restaure o backup listado depois de %2.</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>Para desfazer esta gravação, coloque %1 de volta no lugar de %2; %3, ao lado, contém o que foi gravado.</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>Para desfazer esta gravação, coloque no lugar de %1 um dos backups mais antigos que estão ao lado dele; %2 contém o que foi gravado.</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>O jogo salvou neste slot há menos de um minuto e talvez ainda esteja aberto: feche-o antes de gravar, ou o próximo save dele vai desfazer as alterações</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>O jogo salvou neste slot há %n minuto e talvez ainda esteja aberto: feche-o antes de gravar, ou o próximo save dele vai desfazer as alterações</numerusform>
            <numerusform>O jogo salvou neste slot há %n minutos e talvez ainda esteja aberto: feche-o antes de gravar, ou o próximo save dele vai desfazer as alterações</numerusform>
        </translation>
    </message>
</context>
</TS>
