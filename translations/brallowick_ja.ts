<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>言語（次回の起動から）:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>システムの言語</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>プログラムのファイルの保存場所を確認しています...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>言語を保存できませんでした:</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>次回の起動から、システムの言語で表示します。</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>次回の起動から、%1で表示します。</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>このプログラムは %1 のもとで配布されるフリーソフトウェアです。ライセンスの全文は、プログラムに付属するファイル %2 にあります。</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>選んだセーブスロットのフォルダーは、ファイル %1 に記憶されます。</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>バックアップは、各スロットのフォルダー内の %1 の隣に保存されます。ゲームのセーブデータは、プログラムが初めて上書きする前に %2 として、プログラムが書き込むセーブデータはそのたびに %3 として保存されます。</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>ゲームのオリジナル</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>このアプリが書き込んだもの</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>ハート: %1、矢: %2、ルピー: %3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>復元できません: %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>%1 のバックアップを読み込んでいます...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>ここで開いているのは %1 のセーブデータで、まだ書き込んでいない変更があります</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>このスロットのバックアップを復元する前に、変更を書き込むか破棄してください</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>%1 のバックアップを一覧表示できませんでした</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>%1 にはバックアップがありません</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>バックアップ %1 を読み込んでいます...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>バックアップを復元できませんでした</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>何も書き込んでいません</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>バックアップを読み込んでいます...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>バックアップ %1 は復元できません</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>%1 を %2 のバックアップに復元しますか？</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>先に現在の %1（%2）をバックアップとして残すので、この復元も同じ方法で元に戻せます。</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>このゲームのセーブデータではありません</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>%1 には現在 %2 がありません。このバックアップから新しく作成します。</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>バックアップの復元をキャンセルしました</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>バックアップから %1 を復元しています...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>現在のセーブファイルを次の名前で残しました:
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>バックアップの一覧を表示した後、%2 にゲームが %1 をセーブしました</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>何も復元していません。新しいセーブデータはそのままです</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>その上から復元するには、バックアップをもう一度開いてください</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>バックアップの復元に失敗しました</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>セーブファイルは壊れていません。元のセーブデータか、復元したセーブデータのどちらかが入っています</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>現在のセーブファイルはこのアプリが書き込んだものです。%1 のコピーに残っています</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>復元したセーブデータのバックアップ:
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>バックアップから %1 を復元しました:
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>自動削除: %1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>古いバックアップの削除に失敗しました</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>バックアップを復元しました</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>%1 から開いていたセーブデータを閉じました。ファイルが置き換えられたためです</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>復元の準備中にウィンドウの表示が変わったため、%1 には何も復元していません。復元するには、このスロットのバックアップをもう一度開いてください。</translation>
    </message>
</context>
<context>
    <name>ButtonShowHide</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
</context>
<context>
    <name>ByteData</name>
    <message>
        <source>the requested byte pattern was found more than once</source>
        <translation>指定したバイトパターンが複数見つかりました</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>指定したバイトパターンが見つかりません</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>ウィンドウを閉じる前に書き込みを完了しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>書き込みは %1 秒間、%2 へのディスクの応答を待っています。どちらにしてもセーブファイルは壊れません。ファイルは一度に置き換えられるため、古いセーブデータか新しいセーブデータのどちらかが入っており、隣に残ったものは次の書き込みで削除されます。それでもプログラムを閉じますか？</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>回答より先に書き込みが終わったため、その回答は使用しませんでした。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>エミュレーターで遊ぶ TOTK のセーブデータで、剣・弓・盾の耐久値を回復し、アイテムを補充します。</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>使い方: %1 [オプション]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>オプションを付けずに起動すると、ウィンドウを開きます。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>選んだセーブスロットのフォルダーは、プログラムを起動したフォルダーにファイル %1 があればそこに、なければ %2 に記憶されます。</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>このフォルダーから起動した場合は %1 を使います。</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>プログラムがゲームのセーブデータを初めて上書きする前に、ゲームのセーブデータを %1 の隣に %2 として残し、書き込むセーブデータもそのたびに %3 として残します。スロット一覧のボタン「%4」から復元できます。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1: 「%2」はこのプログラムのオプションではありません。「%3」でオプションの一覧を表示できます。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>プログラムのバージョンを表示して終了します。</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>変更を書き込む</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>変更を破棄する</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>このまま続ける</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>ドライブの空き容量が足りません。空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>ファイルを書き込み可能にしてから、もう一度お試しください。エクスプローラーでファイルのプロパティを開いて「読み取り専用」のチェックを外すか、メモリーカードの場合はロックスイッチを解除してください。</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>ファイルを書き込み可能にしてから、もう一度お試しください。ファイルマネージャーでファイルのプロパティを開いて自分に書き込みの権限を与えるか、メモリーカードの場合はロックスイッチを解除してください。</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>別のプログラムがファイルを使用しています。エミュレーターを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>このファイルまたはフォルダーを使う権限がありません。プロパティでアクセス許可を確認するか、自分のフォルダーを使ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>ファイルまたはフォルダーが見つからないか、移動されています。まだそこにあるか、ドライブが接続されているかを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>もう一度お試しください。それでも失敗する場合は、ドライブが接続されて正常に動いているか確認してください。</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>%1 をコピーできませんでした: %2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>%1 をディスクに書き出せませんでした: %2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>%1 の名前を変更できませんでした: %2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>%1 を置き換えられませんでした: %2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>%1 を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>フォルダー %1 を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>%1 の中身を一覧表示できませんでした: %2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>%1 を調べられませんでした: %2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>%1 の更新日時を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>%1 の更新日時を設定できませんでした: %2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>%1 のアクセス許可を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>%1 の所有者を設定できませんでした: %2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>リンク %1 のリンク先を解決できませんでした: %2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>%1 を絶対パスにできませんでした: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>ファイルのサイズが %1 バイトで、セーブデータの最大サイズ（%2 バイト）を超えています</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>予期しない問題が発生しました: %1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>TOTK のセーブスロットが入っている親フォルダーを選ぶか、確認してください。
このフォルダーはエミュレーターのフォルダーの中にあります。詳しくは
「フォルダーの選び方」をクリックしてください。</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>選択中のフォルダー</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>フォルダーを
確定して続ける</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>フォルダーの
選び方</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>フォルダーを
選び直す</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>セーブファイルを
直接選ぶ</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>セーブスロットを自動で探す</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>ボタンをクリックして、ゲームのアイテムを回復・補充します</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>これらのボタンをクリックすると、武器の
耐久値とハートを回復します</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>これらのボタンをクリックすると、矢・ルピー・
素材を補充します。本来の遊び方を大切に
したいなら、使わなくても構いません。</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>大きな数を入力できる
「興ざめモード」の
オン/オフ</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>興ざめモードを
オン</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>興ざめモードを
オフ</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>セーブデータの書き込みと破棄</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>変更を
セーブファイルに書き込む</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>変更を
破棄して戻る</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>変更を破棄して
セーブファイルを開き直す</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>取り消された変更を
もう一度適用</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>FrameForProgress</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>「最新スロットのセーブファイルを開く」か「古いスロットも開けるようにする」をクリックしてください
ゲームは slot_00 から slot_05 までを、こちらからは予測できない順番で使います。
通常はスロット名を気にせず、「最新スロットのセーブファイルを開く」を使えば大丈夫です</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation>更新者</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>矢</translation>
    </message>
    <message>
        <source>Rupees</source>
        <translation>ルピー</translation>
    </message>
    <message>
        <source>Hearts of %1: %2</source>
        <translation>%1 のハート: %2</translation>
    </message>
    <message>
        <source>Arrows of %1: %2</source>
        <translation>%1 の矢: %2</translation>
    </message>
    <message>
        <source>Rupees of %1: %2</source>
        <translation>%1 のルピー: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>セーブスロット一覧</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>最新スロットの
セーブファイルを開く</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>フォルダーの
選択に戻る</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>古いスロットも
開けるようにする</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>古いスロットを
開けないようにする</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>最新スロットのバックアップ...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>このアプリ</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>状態コードを解釈できません</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>セーブファイルを開く</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>バックアップ...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>書き込み中に終了</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>取り消された変更をもう一度適用</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>セーブスロットが見つかりました</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>複数のフォルダーでセーブスロットが見つかりました（セーブが新しい順）。
使うフォルダーを選んでください:</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>このフォルダーを使う</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>%1 のバックアップ</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>%1 のバックアップです（新しい順）。復元するものを選んでください:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>バックアップを復元</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>書き込んでいない変更</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>開いているセーブデータに、セーブファイルへ書き込んでいない変更があります。

今すぐ書き込みますか？ 破棄しますか？ それとも、このまま続けますか？</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>セーブスロットが見つかりません</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>ポータブル版エミュレーターのフォルダーを選んでください</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>セーブデータファイル (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>すべてのファイル (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>%1 の値が設定されていません</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>TOTK のセーブスロットの親フォルダーの選び方</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>TOTK のセーブスロットの親フォルダーには、%1、%2、%3 などの名前のサブフォルダーがあります</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>Windows の設定で「隠しファイル」を表示できるようにする必要があるかもしれません。</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>フォルダーのパスは、たとえば次のようになります: %1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>または、次のようになることもあります: %1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>エミュレーターによっては、TOTK のセーブスロットの親フォルダーが 2 つあり、1 つ目が「%1」、もう 1 つが「%2」という名前になっていることがあります。</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>テストでは、このフォルダーではうまくいきました:
%1
しかし、このフォルダーではうまくいきませんでした:
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>次のダイアログで、TOTK のセーブスロットが入っている親フォルダーを選んでください。%1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>セーブスロットが入っているフォルダーを選んでください。パスの例: %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There is always a risk of data loss when using tools like this. By using this app you are accepting responsibility for any data loss.

This app will attempt to:
- Create a backup of the current save file
- Write a new save file
- Delete older backup files in some cases</source>
        <translation>このようなツールを使うと、データが失われる危険が常にあります。このアプリを使うことで、データが失われた場合の責任を負うことに同意したものとみなします。

このアプリは次のことを試みます:
- 現在のセーブファイルのバックアップを作成する
- 新しいセーブファイルを書き込む
- 場合によって、古いバックアップファイルを削除する</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>Linux と Steam Deck では、エミュレーターのデータは通常 %1 に、Flatpak アプリとしてインストールした場合は %2 にあります。</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>その場合、フォルダーのパスはたとえば次のようになります: %1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>SD カードにデータを保存しているエミュレーターの場合、データはカードのフォルダー内の %1 にあります。</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>%1 や %2 のように名前がドットで始まるフォルダーは隠しフォルダーですが、このプログラムのフォルダー選択画面には表示されます。</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>ボタン「%1」を使うと、これらの場所をすべて自動で探します。</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>Windows では、エミュレーターのデータは隠しフォルダー %1（%2）にあります。</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>そこへ移動するには、フォルダー選択画面のアドレスバーに %1 と入力して Enter キーを押してください。</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>エミュレーターでフォルダーを表示することもできます。ゲーム一覧でゲームを右クリックし、セーブデータの場所を開く項目を選んでから、開いたウィンドウのアドレスバーからパスをコピーしてください。</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>ボタン「%1」を使うと、%2 と %3 を自動で探します。</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>ボタンの画像 %1 を読み込めません（%2）</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>ボタンの画像 %1 は %2x%3 ピクセルです。%4x%4 ピクセルにする必要があります</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1: --language の後に言語を指定してください（%2）。</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1: このプログラムは「%2」に対応していません。対応している言語: %3。</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>システムの言語の代わりに、この言語で表示します: %1。</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>このオプションを複数回指定した場合は、最後の指定が有効です。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>セーブデータを書き込み中です。完了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>セーブスロットの検索をキャンセルしました</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>読み込みをキャンセルしました。</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>バイトパターン: %1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>位置: %1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>値: %1</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Opening %1...</source>
        <translation>%1 を開いています...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>%1 を開けません。読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>開けませんでした: %1（ファイルがありません）</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>セーブファイルを開けませんでした</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>このゲームの正しいセーブファイルではないようです</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>セーブデータを開きました: %1（フォルダー: %2）</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>このプログラムが書き込んだ内容をゲームがセーブで上書きしたかどうか、確認できませんでした</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>開けませんでした: %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>開けませんでした: %1（ファイルを読み込めませんでした: %2）</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>このプログラムが %2 に %1 へ書き込んだ変更は残っていません。%3 にゲームがセーブで上書きしました</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>エミュレーターでゲームが起動したままだったため、ゲームのセーブで元の値に戻りました</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>変更を残すには: エミュレーターでゲームを終了し、このスロットを開いて変更をもう一度適用して書き込んでから、ゲームを起動してこのスロットをロードしてください</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>「取り消された変更をもう一度適用」を使うと、同じ回復と補充をもう一度行います。その後、いつもどおり書き込んでください</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>ハート: %1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>ハートの最大値: %1</translation>
    </message>
    <message>
        <source>arrows: %1</source>
        <translation>矢: %1</translation>
    </message>
    <message>
        <source>rupees: %1</source>
        <translation>ルピー: %1</translation>
    </message>
    <message>
        <source>Error: no save data is loaded</source>
        <translation>エラー: セーブデータが読み込まれていません</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>取り消された変更のうち、もう一度適用できるものはありません</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>このプログラムが %1 に書き込み、ゲームのセーブで取り消された変更を、もう一度適用しますか？</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>変更はここで開いているセーブデータに適用されます。書き込むまで、ファイルには何も書き込まれません。</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>値のエラー: %1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>値のエラー:</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>書き込む変更はありません</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>変更の書き込みをキャンセルしました</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 に書き込んでいます...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>新しいセーブデータを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>新しいファイルは、このゲームの正しいセーブファイルではないようです</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>セーブデータの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>セーブデータの書き込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>セーブデータは変更を含めたまま開いています。何も失われていません。もう一度書き込みを試せます。</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>古いバックアップの削除に失敗しました</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>古いバックアップの削除に失敗しました: %1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>セーブデータを書き込みました。変更を含めたまま開いています。</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>このスロットを開いた後、%1 にゲームがセーブしました</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>このセーブファイルを開いた後、%1 にゲームがセーブしました</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>ここで開いているセーブデータは変更を含めたままです。何も書き込んでいません</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>新しいセーブデータを開き、ここで行った %n 件の変更をもう一度適用しました。何も書き込んでいません</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>変更を残すには、もう一度書き込んでください</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>破棄する変更はありません</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>ここで開いているセーブデータに、まだ書き込んでいない変更があります。別のセーブデータを開く前に、変更を書き込むか破棄してください。</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1 は、ウィンドウの表示が切り替わった後に読み込まれたため、開いていません。</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>質問に答える前に、開いているセーブデータが変わったため、その回答は使用しませんでした。</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>一括補充に失敗しました。</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>一括補充が完了しました。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>ディスプレイが見つかりません: %1 はデスクトッププログラムのため、ウィンドウシステムが必要です。
画面のないマシンでは、仮想ディスプレイ上で実行してください:
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>ディスプレイが見つかりません: %1 はデスクトッププログラムのため、ウィンドウシステムが必要です。
画面のないマシンでは、プロジェクトのルートフォルダーから仮想ディスプレイ上で実行してください:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>%1 はウィンドウを開けませんでした（上のメッセージを参照してください）。
このマシンに画面がない場合は、仮想ディスプレイ上で実行してください:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>%1 はウィンドウを開けませんでした（上のメッセージを参照してください）。
このマシンに画面がない場合は、プロジェクトのルートフォルダーから仮想ディスプレイ上で実行してください:
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>%1 が使えるディスプレイが見つかりません。結果はテキストでのみ出力しました。</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 を起動できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>記憶されているパスはフォルダーではありません: %1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>記憶されているフォルダーにセーブスロットがありません: %1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>フォルダーが記憶されていません</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>記憶用のファイルに、パスがテキストとして入っていません</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>剣の耐久値を
回復</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>剣の耐久値</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>弓の耐久値を
回復</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>弓の耐久値</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>盾の耐久値を
回復</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>盾の耐久値</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>ハートを回復</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>ハートの回復</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>矢を補充</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>矢の補充</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>ルピーを補充</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>ルピーの補充</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>素材を補充</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>素材の補充</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>ゾナウギアを補充</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>ゾナウギアの補充</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>%2 個中 %1 個を変更しました</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>ハートを回復しました: %1 → %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>ハートの値は変わりません: %1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>ハートを減らしました: %1 → %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>矢を補充しました: %1 → %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>矢の値は変わりません: %1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>矢を減らしました: %1 → %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>ルピーを補充しました: %1 → %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>ルピーの値は変わりません: %1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>ルピーを減らしました: %1 → %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>すべての剣の耐久値を %1 以上に回復しました</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>すべての弓の耐久値を %1 以上に回復しました</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>すべての盾の耐久値を %1 以上に回復しました</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>すべての素材を %1 個以上に補充しました</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>すべてのゾナウギアを %1 個以上に補充しました</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>このゲームのセーブデータではありません</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>矢の数が範囲外です: %1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>ルピーの数が範囲外です: %1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>素材の数が範囲外です: %1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>ゾナウギアの数が範囲外です: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>読み込み中にファイルが変わり続けました（ゲームがセーブ中の可能性があります）</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>セーブファイル %1 は、開いた後に書き込まれています</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>場所を調べるには「フォルダーの選び方」をクリックし、その後「フォルダーを選び直す」をクリックしてください</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>セーブスロットを検索しています...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>%1 を検索中  （%2 項目を確認済み）</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>次の場所にセーブスロットは見つかりませんでした: %1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>次の場所でもセーブスロットが見つかりました: %1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>その間に選んだフォルダーはそのままです</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>セーブスロットが見つかりませんでした。検索した場所:</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>通常の保存場所にセーブスロットが見つかりませんでした。

ポータブル版のエミュレーター（プログラムの隣の「user」フォルダーにデータを保存するもの）を使っている場合は、そのフォルダーも検索できます。

検索するフォルダーを選びますか？</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>選んだフォルダーを検索できませんでした</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>通常の保存場所にセーブスロットが見つかりませんでした。</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>見つけるには、「セーブスロットを自動で探す」をクリックして好きなフォルダーを検索するか、「フォルダーを選び直す」でフォルダーを選んでください。エミュレーターの保存場所は「フォルダーの選び方」で確認できます。</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>セーブスロットのあるフォルダーが %1 個見つかりました。最新のセーブがあるフォルダーを表示しています。別のフォルダーを選ぶには「セーブスロットを自動で探す」をクリックしてください</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>%1 項目を確認した時点で検索を止めました。それより奥のフォルダーは検索していません</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>制限時間（%1 ミリ秒）に達したため検索を止めました。それより奥のフォルダーは検索していません</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>%1 が %2 ミリ秒以内に応答しなかったため、検索を打ち切りました。その中は何も検索していません</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>%1 は検索しませんでした。ネットワーク共有またはユーザー空間のファイルシステムがマウントされています</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>その中のセーブスロットを使うには、「フォルダーを選び直す」で選んでください</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>セーブなし、%n スロット</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>最新のセーブ %1、%n スロット</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>フォルダーが選ばれませんでした。セーブスロットのフォルダーは変更されていません</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>セーブスロットのフォルダーを読み込めませんでした</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>セーブスロットのフォルダーを読み込む途中でエラーが発生しました</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>セーブスロットのフォルダーは変更されていません</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>セーブスロットを読み込んでいます...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>記憶しているセーブスロットのフォルダーを確認しています...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>セーブスロットのフォルダーを読み込みました</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>セーブスロットを探しています...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>記憶しているフォルダーを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>記憶しているフォルダー %1 が見つかりません。SD カードは挿さっていますか？ フォルダーを移動していませんか？</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>記憶しているフォルダー %1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>記憶しているフォルダー %1 には、もうセーブスロットのフォルダーがありません。</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>記憶しているフォルダー %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>%1 にセーブスロットがあるか確認しています...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>選んだフォルダーにセーブスロットがあるか確認できませんでした</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>選んだフォルダーにセーブスロットはありませんでした</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>セーブスロットのフォルダーを設定しました</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>次回の起動に向けてセーブスロットのフォルダーを記憶できませんでした</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>セーブスロットが見つかりました: %1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>使うには「フォルダーを確定して続ける」をクリックしてください</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>セーブスロット一覧を更新できませんでした</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>セーブスロットのフォルダーが設定されていません</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>読み込めなかったセーブスロットは、スロット一覧にそのように表示されます</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>セーブスロット一覧を更新しました</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>開けるセーブスロットがありません。スロット一覧が空です</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>スロット一覧の %1 番目にセーブスロットがありません</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>%1 のセーブスロットは、ウィンドウの表示が切り替わった後に読み込まれたため、表示しません。</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>セーブスロットの値を読み込んでいます...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>%1 の値を読み込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>フォルダーにセーブスロットがあるか確認できませんでした</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>フォルダー %1 にはセーブスロットのフォルダーがありません。</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>セーブスロットのフォルダーを %1 で指定するか、一度ウィンドウで選んでください。</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>セーブスロットを読み込めませんでした</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>フォルダー %1 にはセーブスロットがありません。</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>%2 にセーブスロット %1 はありません。</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>スロット %1 にはセーブファイルがありません。</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>スロット %1 を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>%1 には変更するものがありません。すでにこの値になっています。</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>何も書き込んでいません。これらの変更を書き込むには、%1 を付けてもう一度コマンドを実行してください。</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>読み込んだ後、%2 にゲームが %1 をセーブしました。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>エミュレーターでゲームを終了してから、もう一度コマンドを実行してください。</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>セーブデータの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>何も失われていません。もう一度コマンドを実行できます。</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>古いバックアップの削除に失敗しました</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>セーブデータを書き込みました。</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1: %2 の後に値を指定してください。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1: 「%2」はオプションでも、回復・補充する種類でもありません。「%3」で一覧を表示できます。</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1: %2 が 2 回指定されています。</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1: %2 には数を指定できません。</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1: %2 の数は 0 から %3 までの整数で指定してください（「%4」は指定できません）。</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1: 「%2」のように、回復・補充する種類を 1 つ以上指定してください。</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>ウィンドウを開かずに一括補充: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1、%2、%3、%4、%5、%6、%7、%8 のいずれか</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND は %1 です。N を省略すると、矢は %2、ルピーは %3、素材は %4、ゾナウギアは %5 まで増やします。</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>記憶しているフォルダーの最新スロット、または %2 で指定したフォルダー内の %1 で指定したスロットを変更します。%3 を付けない場合は変更内容を表示するだけで、%3 を付けるとウィンドウと同じようにバックアップを作ってから書き込みます。</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>%1 を付けると、Steam Deck のゲームモード向けに、結果を小さなウィンドウにも表示します。</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>書き込んだとき、変更するものがなかったとき、変更内容を表示しただけのときは終了ステータス %1、何かに失敗したときは %2、コマンドラインが間違っているときは %3 で終了します。</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>剣の耐久値</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>すべての剣の耐久値を回復</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>剣: %1 本を回復</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>弓の耐久値</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>すべての弓の耐久値を回復</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>弓: %1 本を回復</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>盾の耐久値</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>すべての盾の耐久値を回復</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>盾: %1 枚を回復</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>ハートを最大まで回復</translation>
    </message>
    <message>
        <source>hearts %1 → %2</source>
        <translation>ハート %1 → %2</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>矢</translation>
    </message>
    <message>
        <source>raise arrows to %1</source>
        <translation>矢を %1 本に増やす</translation>
    </message>
    <message>
        <source>arrows %1 → %2</source>
        <translation>矢 %1 → %2</translation>
    </message>
    <message>
        <source>rupees</source>
        <translation>ルピー</translation>
    </message>
    <message>
        <source>raise rupees to %1</source>
        <translation>ルピーを %1 に増やす</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>ルピー %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>すべての素材を %1 個に増やす</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>素材: %1 種類を %2 個に増加</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>ゾナウギア</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>すべてのゾナウギアを %1 個に増やす</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>ゾナウギア: %1 種類を %2 個に増加</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1: 書き込んだ値 %2、現在 %3（%4 個）</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1: 書き込んだ値 %2、現在 %3〜%4（%5 個）</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1: 書き込んだ値 %2、現在 %3</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1: 書き込んだ値 %2、現在 %3〜%4</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>別のプログラムがファイルを開いています（ゲームとエミュレーターを閉じてから、もう一度お試しください）</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>%1 の値は、ディスク上のまま変わりません。</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>%1 の次の値が変わります:</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>元のセーブファイルの新しい名前:
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>変更したセーブデータのバックアップ:
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>変更したセーブデータの書き込み先:
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>自動削除: %1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>この書き込みを元に戻すには、スロット一覧で %1 の「バックアップ...」をクリックし、置き換えられたゲームのセーブデータ %2 を復元してください。</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>この書き込みを元に戻すには、スロット一覧で %1 の「バックアップ...」をクリックし、置き換えられたセーブデータ %2 を復元してください。ゲーム自身のセーブデータは、そこにある %3 のバックアップです。</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>この書き込みを元に戻すには、スロット一覧で %1 の「バックアップ...」をクリックし、%2 の次に表示されているバックアップを復元してください。</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>この書き込みを元に戻すには、%1 を %2 の場所に戻してください。隣の %3 に、書き込んだ内容が入っています。</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>この書き込みを元に戻すには、%1 の隣にある古いバックアップを %1 の場所に戻してください。%2 に、書き込んだ内容が入っています。</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>ゲームが 1 分以内にこのスロットにセーブしており、まだ起動している可能性があります。書き込む前にゲームを終了してください。終了しないと、次のセーブで変更が取り消されます</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>ゲームが %n 分前にこのスロットにセーブしており、まだ起動している可能性があります。書き込む前にゲームを終了してください。終了しないと、次のセーブで変更が取り消されます</numerusform>
        </translation>
    </message>
</context>
</TS>
