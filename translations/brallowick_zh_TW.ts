<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>語言（下次啟動時生效）：</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>系統語言</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>正在尋找程式存放檔案的位置...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>無法儲存語言設定：</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>下次啟動時，程式將使用系統語言。</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>下次啟動時，程式將使用 %1。</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>版本 %1。</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>本程式是依據 %1 發布的自由軟體；授權條款全文請見程式隨附的檔案 %2。</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>你選擇的存檔欄位資料夾會記錄在檔案 %1 中。</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>備份會存放在各存檔欄位資料夾中的 %1 旁邊：程式第一次覆寫之前，遊戲原本的存檔會存為 %2；程式每次寫入的存檔則存為 %3。</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>遊戲原始存檔</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>由本程式寫入</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>心：%1，箭：%2，盧比：%3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>無法還原：%1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>讀取中...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>正在讀取 %1 的備份...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>目前開啟的是 %1 的存檔，而且有尚未寫入的變更</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>請先寫入或捨棄這些變更，再還原此存檔欄位的備份</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>無法列出 %1 的備份</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>%1 中沒有備份</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>正在讀取備份 %1...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>無法還原備份</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>沒有寫入任何內容</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>正在讀取備份...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>無法還原備份 %1</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>要將 %1 還原為 %2 的備份嗎？</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>目前的 %1（%2）會先保留在備份中，因此之後也能用同樣的方式撤銷這次還原。</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>不是本遊戲的存檔</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>%1 目前沒有 %2：將根據此備份重新建立。</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>已取消還原備份</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>正在從備份還原 %1...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>目前的存檔檔案已另存為：
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>列出備份後，遊戲於 %2 儲存了 %1</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>沒有還原任何內容：較新的存檔維持原樣</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>如要覆蓋它，請重新開啟備份清單再還原</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>還原備份失敗</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>存檔檔案完好無損：內容不是原本的存檔，就是已還原的存檔</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>目前的存檔檔案由本程式寫入；它的 %1 副本保留了這份內容</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>已還原的存檔資料備份為：
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>已從備份還原 %1：
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>已自動刪除：%1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>刪除舊備份失敗</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>備份已還原</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>從 %1 開啟的存檔已關閉：它的檔案已被取代</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>%1 沒有還原任何內容，因為準備還原時視窗有所變更；請重新開啟該存檔欄位的備份，再還原其中一個。</translation>
    </message>
</context>
<context>
    <name>ButtonShowHide</name>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
</context>
<context>
    <name>ByteData</name>
    <message>
        <source>the requested byte pattern was found more than once</source>
        <translation>要尋找的位元組模式出現了不只一次</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>找不到要尋找的位元組模式</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>正在完成寫入，完成後才會關閉視窗：請稍候...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>寫入已等待 %1 秒，磁碟仍未回應 %2 的操作。無論如何，存檔檔案都是完整的：它會一次整個被取代，內容不是舊存檔就是新存檔，下次寫入時也會清除旁邊留下的殘餘檔案。仍要關閉程式嗎？</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>寫入在你回答之前就已結束，因此未採用這個回答。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>為在模擬器中遊玩的 TOTK 存檔恢復劍、弓和盾牌的耐久度，並補滿道具。</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>用法：%1 [選項]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>不加選項執行時，程式會開啟視窗。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>你選擇的存檔欄位資料夾會被記錄下來：如果啟動程式的資料夾中有檔案 %1，就記錄在該檔案中，否則記錄在 %2 中。</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>從此資料夾啟動時，程式會使用 %1。</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>程式第一次覆寫遊戲存檔之前，會把遊戲的存檔以 %2 的名稱存放在 %1 旁邊，程式每次寫入的存檔則存為 %3；存檔欄位清單中的「%4」按鈕可以還原其中任何一個。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1：「%2」不是本程式的選項；執行「%3」可列出所有選項。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>顯示此說明並結束。</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>顯示程式版本並結束。</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>寫入變更</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>捨棄變更</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>留在程式中</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>磁碟已滿：請釋放一些空間後再試一次。</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>請讓檔案可以寫入後再試一次：在檔案總管中開啟它的「內容」，取消勾選「唯讀」；如果是記憶卡，請將防寫開關撥到解鎖位置。</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>請讓檔案可以寫入後再試一次：在檔案管理員中開啟它的「屬性」，給自己寫入權限；如果是記憶卡，請將防寫開關撥到解鎖位置。</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>有其他程式正在使用此檔案：請關閉模擬器後再試一次。</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>你沒有使用此檔案或資料夾的權限：請在它的屬性中檢查權限，或改用你自己的資料夾，然後再試一次。</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>檔案或資料夾不存在或已被移動：請確認它還在原處、所在的磁碟已連接，然後再試一次。</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>請再試一次；如果一直失敗，請檢查磁碟是否已連接且運作正常。</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>無法複製 %1：%2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>無法將 %1 寫入磁碟：%2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>無法重新命名 %1：%2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>無法取代 %1：%2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>無法刪除 %1：%2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>無法建立資料夾 %1：%2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>無法列出 %1 的內容：%2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>無法檢查 %1：%2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>無法讀取 %1 的修改時間：%2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>無法設定 %1 的修改時間：%2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>無法讀取 %1 的權限：%2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>無法設定 %1 的擁有者：%2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>無法解析連結 %1：%2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>無法將 %1 轉換為絕對路徑：%2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是一般檔案</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>檔案大小為 %1 位元組，超過存檔可能的大小（最多 %2 位元組）</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>此檔案為唯讀</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>發生了非預期的錯誤：%1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>資料夾選擇</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>請選擇或確認包含 TOTK 存檔欄位的上層資料夾。
此資料夾位於模擬器的資料夾中。點選「選擇資料夾說明」
了解更多資訊。</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>已選取的資料夾</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>確認資料夾
並繼續</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>選擇資料夾
說明</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>選擇新
資料夾</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>改為選擇
單一存檔檔案</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>自動尋找存檔欄位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>點選圖示按鈕來恢復和補滿遊戲道具</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>點選這些圖示按鈕來恢復
武器耐久度和心</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>點選這些圖示按鈕來補滿箭、盧比
和素材。也可以跳過，讓你的
遊戲體驗更原汁原味。</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>開啟/關閉
掃興模式，
以輸入超大數值</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>開啟
掃興模式</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>關閉
掃興模式</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>存檔資料的寫入與捨棄選項</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>將變更寫入
存檔檔案</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>捨棄變更
並返回</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>捨棄變更並
重新開啟存檔檔案</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>重新套用
被撤銷的變更</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>FrameForProgress</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>點選「從最新存檔欄位開啟存檔檔案」或「允許從較舊存檔欄位開啟」
遊戲會以我們無法預測的順序使用 slot_00 到 slot_05。
通常你可以忽略存檔欄位名稱，直接「從最新存檔欄位開啟存檔檔案」</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>新舊排名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation>修改者</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>心</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>箭</translation>
    </message>
    <message>
        <source>Rupees</source>
        <translation>盧比</translation>
    </message>
    <message>
        <source>Hearts of %1: %2</source>
        <translation>%1 的心：%2</translation>
    </message>
    <message>
        <source>Arrows of %1: %2</source>
        <translation>%1 的箭：%2</translation>
    </message>
    <message>
        <source>Rupees of %1: %2</source>
        <translation>%1 的盧比：%2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>讀取中...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>存檔欄位清單</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>從最新存檔欄位
開啟存檔檔案</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>返回
資料夾選擇</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>允許從較舊
存檔欄位開啟</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>禁止從較舊
存檔欄位開啟</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>最新存檔欄位的備份...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>本程式</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>無法辨識狀態碼</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>開啟存檔檔案</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>備份...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>無法讀取：%1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>寫入過程中離開</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>重新套用被撤銷的變更</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>已找到存檔欄位</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>在多個資料夾中找到了存檔欄位，最新的存檔排在最前面。
請選擇要使用的資料夾：</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>使用此資料夾</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>%1 的備份</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>%1 的備份，最新的排在最前面。請選擇要還原的備份：</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>還原備份</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>尚未寫入的變更</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>開啟的存檔中有尚未寫入存檔檔案的變更。

要現在寫入、捨棄這些變更，還是留在程式中？</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>找不到存檔欄位</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>選擇免安裝版模擬器的資料夾</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>存檔資料檔案 (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>所有檔案 (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>未設定數值：%1</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>關於選擇 TOTK 存檔欄位上層資料夾的說明</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>TOTK 存檔欄位的上層資料夾中會有名為 %1、%2、%3 等的子資料夾</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>你可能需要在 Windows 設定中開啟「顯示隱藏的項目」。</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>此資料夾的路徑可能類似：%1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>也可能類似：%1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>你的模擬器可能會複製出兩個 TOTK 存檔欄位的上層資料夾，一個名為「%1」，另一個名為「%2」。</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>在我們的測試中，使用這個資料夾可行：
%1
但使用這個資料夾不行：
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>接下來的對話方塊會要求你選擇包含 TOTK 存檔欄位的上層資料夾。%1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>選擇包含存檔欄位的資料夾。範例路徑：%1</translation>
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
        <translation>使用這類工具時，一定有資料遺失的風險。使用本程式即表示你願意為任何資料遺失負責。

本程式將嘗試：
- 為目前的存檔檔案建立備份
- 寫入新的存檔檔案
- 在某些情況下刪除較舊的備份檔案</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>在 Linux 和 Steam Deck 上，模擬器通常把資料存放在 %1 中；如果是以 Flatpak 應用程式安裝的，則在 %2 中。</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>這時資料夾的路徑可能類似：%1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>如果模擬器把資料存放在 SD 卡上，資料會位於該卡資料夾中的 %1 下。</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>名稱以點開頭的資料夾（例如 %1 和 %2）是隱藏的；本程式的資料夾選擇器會顯示它們。</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>「%1」按鈕會幫你搜尋以上所有位置。</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>在 Windows 上，模擬器把資料存放在隱藏資料夾 %1 中，也就是 %2。</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>要前往該位置，請在資料夾選擇器的網址列中輸入 %1 並按 Enter。</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>模擬器也可以幫你顯示該資料夾：在它的遊戲清單中對遊戲按右鍵，選擇開啟存檔資料位置的那一項，然後從開啟的視窗的網址列中複製路徑。</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>「%1」按鈕會幫你搜尋 %2 和 %3。</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>無法載入按鈕圖片 %1（%2）</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>按鈕圖片 %1 為 %2x%3 像素；必須為 %4x%4 像素</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1：--language 需要指定語言：%2。</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1：程式不支援「%2」；支援的語言有：%3。</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>使用此語言而非系統語言：%1。</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>如多次指定此選項，以最後一次為準。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>正在寫入存檔：請等寫入完成後再試一次。</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>已取消搜尋存檔欄位</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>已取消讀取。</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>位元組模式：%1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>位置：%1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>數值：%1</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Opening %1...</source>
        <translation>正在開啟 %1...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>無法開啟 %1：無法讀取該檔案：%2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>無法開啟：%1，檔案不存在</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>無法開啟存檔檔案</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>它似乎不是本遊戲的有效存檔檔案</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>已開啟存檔資料：%1，所在資料夾：%2</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>無法檢查遊戲是否以自己的存檔覆蓋了本程式寫入的內容</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>無法開啟：%1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>無法讀取檔案：%1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>無法開啟：%1，無法讀取該檔案：%2</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>本程式於 %2 寫入 %1 的變更沒有生效：遊戲於 %3 以自己的存檔覆蓋了這些變更</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>遊戲當時仍在模擬器中執行，它儲存時寫回了自己的數值</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>要保留這些變更：請在模擬器中關閉遊戲，開啟此存檔欄位，重新套用變更並寫入，然後再啟動遊戲並讀取該存檔欄位</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>「重新套用被撤銷的變更」會再次執行相同的恢復和補滿操作；之後照常寫入即可</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>心：%1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>最大心數：%1</translation>
    </message>
    <message>
        <source>arrows: %1</source>
        <translation>箭：%1</translation>
    </message>
    <message>
        <source>rupees: %1</source>
        <translation>盧比：%1</translation>
    </message>
    <message>
        <source>Error: no save data is loaded</source>
        <translation>錯誤：尚未載入存檔資料</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>沒有需要重新套用的被撤銷變更</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>要重新套用本程式於 %1 寫入、但被遊戲存檔撤銷的變更嗎？</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>這些變更會套用到目前開啟的存檔；在你執行寫入之前，不會寫入任何內容。</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>數值錯誤：%1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>數值錯誤：</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>沒有需要寫入的變更</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>已取消寫入變更</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>正在寫入 %1...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>無法讀取較新的存檔：%1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>較新的檔案似乎不是本遊戲的有效存檔檔案</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>寫入存檔失敗</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>寫入存檔失敗：%1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>存檔仍在開啟中，所有變更都還在，沒有遺失任何內容。你可以再試一次寫入。</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>刪除舊備份失敗</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>刪除舊備份失敗：%1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>存檔已寫入，而且仍在開啟中，所有變更都還在。</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>開啟此存檔欄位後，遊戲於 %1 儲存了它</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>開啟此存檔檔案後，遊戲於 %1 儲存了它</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>目前開啟的存檔及其變更維持不變；沒有寫入任何內容</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>已開啟較新的存檔，並把這裡所做的 %n 項變更重新套用到它上面；沒有寫入任何內容</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>請再次寫入以保留這些變更</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>沒有需要捨棄的變更</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>目前開啟的存檔有尚未寫入的變更：請先寫入或捨棄這些變更，再開啟其他存檔。</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1 在視窗已切換到其他內容後才讀取完成，因此沒有開啟。</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>未採用這個回答：提問期間，開啟的存檔已經變更。</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>補滿未成功。</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>補滿完成。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>找不到圖形顯示環境：%1 是桌面程式，需要視窗系統。
在沒有螢幕的電腦上，請在虛擬顯示環境中執行：
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>找不到圖形顯示環境：%1 是桌面程式，需要視窗系統。
在沒有螢幕的電腦上，請在專案根目錄下，於虛擬顯示環境中執行：
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>%1 無法開啟視窗（請見上方訊息）。
如果這台電腦沒有螢幕，請在虛擬顯示器中執行：
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>%1 無法開啟視窗（請見上方訊息）。
如果這台電腦沒有螢幕，請在專案根目錄中，於虛擬顯示器下執行：
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>找不到可供 %1 使用的圖形顯示環境：結果只輸出到終端機。</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 無法啟動：%2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>記錄的路徑不是資料夾：%1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>記錄的資料夾中沒有存檔欄位：%1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>尚未記錄任何資料夾</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>記錄它的檔案中儲存的不是文字形式的路徑</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>恢復劍的
耐久度</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>劍的耐久度</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>恢復弓的
耐久度</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>弓的耐久度</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>恢復盾牌的
耐久度</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>盾牌的耐久度</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>回滿心</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>回滿心</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>補滿箭</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>補滿箭</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>補滿盧比</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>補滿盧比</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>補滿素材</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>補滿素材</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>補滿左納烏裝置</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>補滿左納烏裝置</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>%2 件道具中有 %1 件被變更</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>已將心從 %1 回滿至 %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>心的數值未變：%1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>已將心從 %1 降為 %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>已將箭從 %1 補滿至 %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>箭的數值未變：%1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>已將箭從 %1 降為 %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>已將盧比從 %1 補滿至 %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>盧比的數值未變：%1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>已將盧比從 %1 降為 %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>已將所有劍的耐久度恢復到至少 %1</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>已將所有弓的耐久度恢復到至少 %1</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>已將所有盾牌的耐久度恢復到至少 %1</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>已將所有素材補到至少 %1 個</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>已將所有左納烏裝置補到至少 %1 個</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>它不是本遊戲的存檔</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是檔案</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>無法讀取它：%1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>箭的數量超出範圍：%1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>盧比的數量超出範圍：%1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>素材的數量超出範圍：%1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>左納烏裝置的數量超出範圍：%1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>讀取期間檔案一直在變動（遊戲可能正在儲存）</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>存檔檔案 %1 在開啟後已被寫入</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>點選「選擇資料夾說明」了解要去哪裡找，然後點選「選擇新資料夾」</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>正在搜尋存檔欄位...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>正在搜尋 %1（已查看 %2 個項目）</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>在以下位置找不到存檔欄位：%1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>在以下位置也找到了存檔欄位：%1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>保留在此期間選擇的資料夾</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>找不到存檔欄位。已搜尋以下位置：</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>在常見位置找不到存檔欄位。

如果你的模擬器是免安裝版（資料存放在程式旁邊的「user」資料夾中），也可以搜尋它的資料夾。

要選擇一個資料夾來搜尋嗎？</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>無法搜尋所選的資料夾</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>在常見位置找不到存檔欄位。</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>要找到它們，請點選「自動尋找存檔欄位」並搜尋你選擇的資料夾，或透過「選擇新資料夾」直接選擇資料夾；「選擇資料夾說明」會告訴你模擬器把它們存放在哪裡。</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>找到了 %1 個含有存檔欄位的資料夾；目前顯示的是存檔最新的那一個。點選「自動尋找存檔欄位」可選擇其他資料夾</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>搜尋在查看 %1 個項目後停止；更深層的資料夾沒有被搜尋</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>搜尋已達到 %1 毫秒的時間上限而停止；更深層的資料夾沒有被搜尋</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>已放棄搜尋 %1：它在 %2 毫秒內沒有回應；其中的內容都沒有被搜尋</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>搜尋略過了 %1：那裡掛載的是網路共用或使用者空間檔案系統</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>如要使用其中的存檔欄位，請透過「選擇新資料夾」選擇它</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>尚無存檔，%n 個存檔欄位</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>最新存檔 %1，%n 個存檔欄位</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>未選擇資料夾；存檔欄位資料夾沒有任何變更</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>無法載入存檔欄位資料夾</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>載入存檔欄位資料夾時發生錯誤</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>存檔欄位資料夾沒有任何變更</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>正在讀取存檔欄位...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>正在檢查記錄的存檔欄位資料夾...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>已載入存檔欄位資料夾</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>正在尋找存檔欄位...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>無法讀取記錄的資料夾：%1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>記錄的資料夾 %1 不存在：SD 卡是否已插入？還是資料夾被移動了？</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>記錄的資料夾 %1 不是資料夾。</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>記錄的資料夾 %1 中已經沒有存檔欄位資料夾了。</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>無法讀取記錄的資料夾 %1：%2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>正在檢查 %1 中的存檔欄位...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>無法檢查所選資料夾中是否有存檔欄位</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>所選資料夾中沒有存檔欄位</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>已設定存檔欄位資料夾</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>無法記錄存檔欄位資料夾以供下次啟動使用</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>在以下位置找到了存檔欄位：%1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>點選「確認資料夾並繼續」即可使用它們</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>無法重新整理存檔欄位清單</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>尚未設定存檔欄位資料夾</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>無法讀取的存檔欄位會在存檔欄位清單中標示出來</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>存檔欄位清單已重新整理</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>沒有可開啟的存檔欄位：存檔欄位清單是空的</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>存檔欄位清單的第 %1 個位置沒有存檔欄位</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>%1 中的存檔欄位在視窗已切換到其他內容後才讀取完成，因此不顯示。</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>正在讀取存檔欄位的數值...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>無法讀取 %1 的數值：%2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>無法檢查該資料夾中是否有存檔欄位</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>資料夾 %1 中沒有存檔欄位資料夾。</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>請用 %1 指定存檔欄位資料夾，或在視窗中選擇一次。</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>無法讀取存檔欄位</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>資料夾 %1 中沒有存檔欄位。</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>%2 中沒有存檔欄位 %1。</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>存檔欄位 %1 中沒有存檔檔案。</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>無法讀取存檔欄位 %1：%2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>%1 不需要變更：它已經是這些數值了。</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>沒有寫入任何內容：加上 %1 再執行一次指令，即可寫入這些變更。</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>讀取之後，遊戲於 %2 儲存了 %1；沒有寫入任何內容。</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>請在模擬器中關閉遊戲，然後再執行一次指令。</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>寫入存檔失敗</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>沒有遺失任何內容；你可以再執行一次指令。</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>刪除舊備份失敗</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>存檔已寫入。</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1：%2 後面需要一個值。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1：「%2」既不是選項，也不是可恢復的種類；執行「%3」可列出它們。</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1：%2 被指定了兩次。</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1：%2 不能指定數量。</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1：%2 的數量必須是 0 到 %3 之間的整數，而不是「%4」。</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1：請至少指定一個要恢復的種類，例如「%2」。</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>不開啟視窗直接補滿：%1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1、%2、%3、%4、%5、%6、%7 或 %8</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND 可以是 %1；不指定 N 時，箭會提高到 %2，盧比提高到 %3，素材提高到 %4，左納烏裝置提高到 %5。</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>它會修改記錄的資料夾中最新的存檔欄位，或 %2 所指定資料夾中由 %1 指定的存檔欄位；不加 %3 時只顯示將會變更的內容，加上 %3 時則會寫入，並和視窗模式一樣建立備份。</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>加上 %1 時，也會在小視窗中顯示結果，方便在 Steam Deck 的遊戲模式中使用。</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>已寫入、不需變更或只顯示變更時，結束狀態為 %1；發生失敗時為 %2；命令列有誤時為 %3。</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>劍的耐久度</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>恢復所有劍的耐久度</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>劍：已恢復 %1 把</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>弓的耐久度</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>恢復所有弓的耐久度</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>弓：已恢復 %1 把</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>盾牌的耐久度</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>恢復所有盾牌的耐久度</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>盾牌：已恢復 %1 面</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>心</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>將心回滿至上限</translation>
    </message>
    <message>
        <source>hearts %1 → %2</source>
        <translation>心 %1 → %2</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>箭</translation>
    </message>
    <message>
        <source>raise arrows to %1</source>
        <translation>將箭提高到 %1</translation>
    </message>
    <message>
        <source>arrows %1 → %2</source>
        <translation>箭 %1 → %2</translation>
    </message>
    <message>
        <source>rupees</source>
        <translation>盧比</translation>
    </message>
    <message>
        <source>raise rupees to %1</source>
        <translation>將盧比提高到 %1</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>盧比 %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>將所有素材提高到 %1</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>素材：%1 種提高到 %2</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>左納烏裝置</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>將所有左納烏裝置提高到 %1</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>左納烏裝置：%1 種提高到 %2</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1：寫入時為 %2，現在為 %3（共 %4 項）</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1：寫入時為 %2，現在為 %3 至 %4（共 %5 項）</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1：寫入時為 %2，現在為 %3</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1：寫入時為 %2，現在為 %3 至 %4</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>有其他程式開啟了此檔案（請關閉遊戲和模擬器，然後再試一次）</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>%1 中的數值會維持磁碟上的原樣。</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>%1 中的以下數值將會變更：</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>原始存檔檔案已重新命名為：
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>修改後的存檔資料已備份為：
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>修改後的存檔資料已寫入為：
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>已自動刪除：%1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>要撤銷這次寫入，請在存檔欄位清單中點選 %1 的「備份...」，然後還原 %2，也就是被取代的遊戲存檔。</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>要撤銷這次寫入，請在存檔欄位清單中點選 %1 的「備份...」，然後還原 %2，也就是被取代的存檔；其中的 %3 備份是遊戲自己的存檔。</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>要撤銷這次寫入，請在存檔欄位清單中點選 %1 的「備份...」，然後還原列在 %2 之後的那個備份。</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>要撤銷這次寫入，請把 %1 放回原處以取代 %2；旁邊的 %3 存有這次寫入的內容。</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>要撤銷這次寫入，請把 %1 旁邊某個較早的備份放回原處取代它；%2 存有這次寫入的內容。</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>遊戲在不到一分鐘前儲存了此存檔欄位，可能仍在執行中：請在寫入前關閉遊戲，否則它下次儲存時會撤銷這些變更</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>遊戲在 %n 分鐘前儲存了此存檔欄位，可能仍在執行中：請在寫入前關閉遊戲，否則它下次儲存時會撤銷這些變更</numerusform>
        </translation>
    </message>
</context>
</TS>
