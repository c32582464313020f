<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>语言（下次启动时生效）：</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>系统语言</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>正在查找程序存放文件的位置...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>无法保存语言设置：</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>下次启动时，程序将使用系统语言。</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>下次启动时，程序将使用 %1。</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>版本 %1。</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>本程序是依据 %1 发布的自由软件；许可证全文见程序附带的文件 %2。</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>你选择的存档位文件夹会记录在文件 %1 中。</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>备份保存在各存档位文件夹中的 %1 旁边：程序第一次覆盖写入前，游戏原本的存档保存为 %2；程序每次写入的存档保存为 %3。</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>游戏原始存档</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>由本程序写入</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>心：%1，箭：%2，卢比：%3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>无法还原：%1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>读取中...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>正在读取 %1 的备份...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>当前打开的是 %1 的存档，且有尚未写入的更改</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>请先写入或放弃这些更改，再还原此存档位的备份</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>无法列出 %1 的备份</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>%1 中没有备份</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>正在读取备份 %1...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>无法还原备份</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>未写入任何内容</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>正在读取备份...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>无法还原备份 %1</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>要将 %1 还原为 %2 的备份吗？</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>当前的 %1（%2）会先保存到备份中，因此之后也可以用同样的方法撤销这次还原。</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>不是本游戏的存档</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>%1 目前没有 %2：将根据此备份重新创建。</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>已取消还原备份</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>正在从备份还原 %1...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>当前存档文件已保存为：
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>列出备份后，游戏于 %2 保存了 %1</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>未还原任何内容：较新的存档保持不变</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>如要覆盖它，请重新打开备份列表再还原</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>还原备份失败</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>存档文件完好无损：其内容要么是原来的存档，要么是已还原的存档</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>当前存档文件由本程序写入；它的 %1 副本保留了这份内容</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>已还原的存档数据备份为：
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>已从备份还原 %1：
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>已自动删除：%1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>删除旧备份失败</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>备份已还原</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>从 %1 打开的存档已关闭：其文件已被替换</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>%1 未还原任何内容，因为准备还原时窗口发生了变化；请重新打开该存档位的备份，再还原其中一个。</translation>
    </message>
</context>
<context>
    <name>ButtonShowHide</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
</context>
<context>
    <name>ByteData</name>
    <message>
        <source>the requested byte pattern was found more than once</source>
        <translation>要查找的字节模式出现了不止一次</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>找不到要查找的字节模式</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>正在完成写入，之后窗口才会关闭：请稍候...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>写入已等待 %1 秒，磁盘仍未对 %2 作出响应。无论如何，存档文件都是完好的：它会被一次性整体替换，内容要么是旧存档，要么是新存档，下次写入时还会清除旁边留下的残余文件。仍要关闭程序吗？</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>写入在你回答之前就已结束，因此未采用该回答。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>为在模拟器中游玩的 TOTK 存档恢复剑、弓和盾牌的耐久度，并补满物品。</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>不带选项运行时，程序会打开窗口。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>你选择的存档位文件夹会记录下来：如果启动程序的文件夹中有文件 %1，就记录在该文件中，否则记录在 %2 中。</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>从此文件夹启动时，程序使用 %1。</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>程序第一次覆盖写入游戏存档前，会把游戏的存档以 %2 的名称保存在 %1 旁边，程序每次写入的存档则保存为 %3；存档位列表中的“%4”按钮可以还原其中任意一个。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1：“%2”不是本程序的选项；运行“%3”可查看所有选项。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>显示程序版本并退出。</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>写入更改</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>放弃更改</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>留在程序中</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>磁盘已满：请释放一些空间，然后重试。</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>请让文件可写入，然后重试：在文件资源管理器中打开它的“属性”，取消勾选“只读”；如果是存储卡，请把写保护开关拨到解锁位置。</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>请让文件可写入，然后重试：在文件管理器中打开它的“属性”，给自己写入权限；如果是存储卡，请把写保护开关拨到解锁位置。</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>另一个程序正在使用该文件：请关闭模拟器，然后重试。</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>你没有使用此文件或文件夹的权限：请在它的“属性”中检查权限，或改用你自己的文件夹，然后重试。</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>文件或文件夹不存在或已被移动：请确认它仍在原处、所在的驱动器已连接，然后重试。</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>请重试；如果一直失败，请检查驱动器是否已连接且工作正常。</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>无法复制 %1：%2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>无法将 %1 写入磁盘：%2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>无法重命名 %1：%2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>无法列出 %1 的内容：%2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>无法检查 %1：%2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>无法读取 %1 的修改时间：%2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>无法设置 %1 的修改时间：%2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>无法读取 %1 的权限：%2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>无法设置 %1 的所有者：%2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>无法解析链接 %1：%2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>无法将 %1 转换为绝对路径：%2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>文件大小为 %1 字节，超过了存档可能的大小（最多 %2 字节）</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>该文件为只读</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>发生了意外错误：%1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>文件夹选择</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>请选择或确认包含 TOTK 存档位的上级文件夹。
该文件夹位于模拟器的文件夹中。点击“选择文件夹说明”
了解更多信息。</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>已选文件夹</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>确认文件夹
并继续</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>选择文件夹
说明</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>选择新
文件夹</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>改为选择
单个存档文件</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>自动查找存档位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>点击图标按钮来恢复和补满游戏物品</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>点击这些图标按钮来恢复
武器耐久度和心</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>点击这些图标按钮来补满箭、卢比
和素材。也可以跳过，让你的
游戏体验更原汁原味。</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>开启/关闭
扫兴模式，
以输入超大数值</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>开启
扫兴模式</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>关闭
扫兴模式</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>存档数据的写入与放弃选项</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>将更改写入
存档文件</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>放弃更改
并返回</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>放弃更改并
重新打开存档文件</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>重新应用
被撤销的更改</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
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
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>点击“从最新存档位打开存档文件”或“允许从较旧存档位打开”
游戏会以我们无法预测的顺序使用 slot_00 到 slot_05。
通常你可以忽略存档位名称，直接“从最新存档位打开存档文件”</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>新旧排名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>卢比</translation>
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
        <translation>%1 的卢比：%2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>读取中...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>存档位列表</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>从最新存档位
打开存档文件</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>返回
文件夹选择</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>允许从较旧
存档位打开</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>禁止从较旧
存档位打开</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>最新存档位的备份...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>本程序</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>无法识别状态码</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>打开存档文件</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>备份...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>写入过程中退出</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>重新应用被撤销的更改</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>已找到存档位</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>在多个文件夹中找到了存档位，最新的存档排在最前。
请选择要使用的文件夹：</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>使用此文件夹</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>%1 的备份</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>%1 的备份，最新的排在最前。请选择要还原的备份：</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>还原备份</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>尚未写入的更改</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>打开的存档中有尚未写入存档文件的更改。

要现在写入、放弃这些更改，还是留在程序中？</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>未找到存档位</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>选择便携版模拟器的文件夹</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>存档数据文件 (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>所有文件 (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>未设置数值：%1</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>关于选择 TOTK 存档位上级文件夹的说明</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>TOTK 存档位的上级文件夹中会有名为 %1、%2、%3 等的子文件夹</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>你可能需要在 Windows 设置中开启“显示隐藏的项目”。</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>该文件夹的路径可能类似于：%1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>也可能类似于：%1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>你的模拟器可能会复制出两个 TOTK 存档位的上级文件夹，一个名为“%1”，另一个名为“%2”。</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>在我们的测试中，使用这个文件夹可行：
%1
但使用这个文件夹不行：
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>接下来的对话框会要求你选择包含 TOTK 存档位的上级文件夹。%1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>选择包含存档位的文件夹。示例路径：%1</translation>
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
        <translation>使用此类工具时始终存在数据丢失的风险。使用本程序即表示你愿意为任何数据丢失承担责任。

本程序将尝试：
- 为当前存档文件创建备份
- 写入新的存档文件
- 在某些情况下删除较旧的备份文件</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>在 Linux 和 Steam Deck 上，模拟器通常把数据存放在 %1 中；如果是以 Flatpak 应用安装的，则在 %2 中。</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>这时文件夹的路径可能类似于：%1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>如果模拟器把数据存放在 SD 卡上，数据位于该卡文件夹中的 %1 下。</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>名称以点开头的文件夹（例如 %1 和 %2）是隐藏的；本程序的文件夹选择器会显示它们。</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>“%1”按钮会替你搜索以上所有位置。</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>在 Windows 上，模拟器把数据存放在隐藏文件夹 %1 中，也就是 %2。</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>要前往该位置，请在文件夹选择器的地址栏中输入 %1 并按 Enter。</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>模拟器也可以为你显示该文件夹：在它的游戏列表中右键点击游戏，选择打开存档数据位置的那一项，然后从打开的窗口的地址栏中复制路径。</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>“%1”按钮会替你搜索 %2 和 %3。</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>无法加载按钮图片 %1（%2）</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>按钮图片 %1 为 %2x%3 像素；必须为 %4x%4 像素</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1：--language 需要指定语言：%2。</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1：程序不支持“%2”；支持的语言有：%3。</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>使用此语言而不是系统语言：%1。</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>如多次指定此选项，以最后一次为准。</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>正在写入存档：请等待写入完成后再试。</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>已取消搜索存档位</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>已取消读取。</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>字节模式：%1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>位置：%1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>数值：%1</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Opening %1...</source>
        <translation>正在打开 %1...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>无法打开 %1：无法读取该文件：%2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>无法打开：%1，文件不存在</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>无法打开存档文件</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>它似乎不是本游戏的有效存档文件</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>已打开存档数据：%1，所在文件夹：%2</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>无法检查游戏是否用自己的存档覆盖了本程序写入的内容</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>无法打开：%1，无法读取该文件：%2</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>本程序于 %2 写入 %1 的更改没有生效：游戏于 %3 用自己的存档覆盖了它们</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>游戏当时仍在模拟器中运行，它保存时写回了自己的数值</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>要保留这些更改：请在模拟器中关闭游戏，打开此存档位，重新应用更改并写入，然后再启动游戏并读取该存档位</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>“重新应用被撤销的更改”会再次执行相同的恢复和补满操作；之后照常写入即可</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>心：%1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>最大心数：%1</translation>
    </message>
    <message>
        <source>arrows: %1</source>
        <translation>箭：%1</translation>
    </message>
    <message>
        <source>rupees: %1</source>
        <translation>卢比：%1</translation>
    </message>
    <message>
        <source>Error: no save data is loaded</source>
        <translation>错误：未加载存档数据</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>没有需要重新应用的被撤销更改</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>要重新应用本程序于 %1 写入、但被游戏存档撤销的更改吗？</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>这些更改会应用到当前打开的存档；在你执行写入之前，不会写入任何内容。</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>数值错误：%1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>数值错误：</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>没有需要写入的更改</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>已取消写入更改</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>正在写入 %1...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>无法读取较新的存档：%1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>较新的文件似乎不是本游戏的有效存档文件</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>写入存档失败</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>写入存档失败：%1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>存档仍处于打开状态，所有更改都还在，没有丢失任何内容。你可以再次尝试写入。</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>删除旧备份失败</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>删除旧备份失败：%1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>存档已写入，并且仍处于打开状态，所有更改都还在。</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>打开此存档位后，游戏于 %1 保存了它</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>打开此存档文件后，游戏于 %1 保存了它</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>当前打开的存档及其更改保持不变；未写入任何内容</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>已打开较新的存档，并把此处所做的 %n 项更改重新应用到它上面；未写入任何内容</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>请再次写入以保留这些更改</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>没有需要放弃的更改</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>当前打开的存档有尚未写入的更改：请先写入或放弃这些更改，再打开其他存档。</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1 在窗口已切换到其他内容后才读取完成，因此没有打开。</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>未采用该回答：提问期间，打开的存档已发生变化。</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>补满未成功。</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>补满完成。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>找不到图形显示环境：%1 是桌面程序，需要窗口系统。
在没有屏幕的机器上，请在虚拟显示环境中运行：
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>找不到图形显示环境：%1 是桌面程序，需要窗口系统。
在没有屏幕的机器上，请在项目根目录下，于虚拟显示环境中运行：
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>%1 无法打开窗口（见上方消息）。
如果这台机器没有屏幕，请在虚拟显示器中运行：
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>%1 无法打开窗口（见上方消息）。
如果这台机器没有屏幕，请在项目根目录中，于虚拟显示器下运行：
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>找不到可供 %1 使用的图形显示环境：结果仅输出到终端。</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1 无法启动：%2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>记录的路径不是文件夹：%1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>记录的文件夹中没有存档位：%1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>尚未记录任何文件夹</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>记录它的文件中保存的不是文本形式的路径</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>恢复剑的
耐久度</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>剑的耐久度</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>恢复弓的
耐久度</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>弓的耐久度</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>恢复盾牌的
耐久度</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>盾牌的耐久度</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>回满心</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>回满心</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>补满箭</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>补满箭</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>补满卢比</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>补满卢比</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>补满素材</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>补满素材</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>补满左纳乌装置</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>补满左纳乌装置</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>%2 件物品中有 %1 件被更改</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>已将心从 %1 回满至 %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>心的数值未变：%1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>已将心从 %1 降为 %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>已将箭从 %1 补满至 %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>箭的数值未变：%1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>已将箭从 %1 降为 %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>已将卢比从 %1 补满至 %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>卢比的数值未变：%1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>已将卢比从 %1 降为 %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>已将所有剑的耐久度恢复到至少 %1</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>已将所有弓的耐久度恢复到至少 %1</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>已将所有盾牌的耐久度恢复到至少 %1</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>已将所有素材补充到至少 %1 个</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>已将所有左纳乌装置补充到至少 %1 个</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>它不是本游戏的存档</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>无法读取它：%1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>箭的数量超出范围：%1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>卢比的数量超出范围：%1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>素材的数量超出范围：%1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>左纳乌装置的数量超出范围：%1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>读取期间文件一直在变化（游戏可能正在保存）</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>存档文件 %1 在打开后已被写入</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>点击“选择文件夹说明”了解去哪里找，然后点击“选择新文件夹”</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>正在搜索存档位...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>正在搜索 %1（已查看 %2 项）</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>在以下位置未找到存档位：%1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>在以下位置也找到了存档位：%1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>保留在此期间选择的文件夹</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>未找到存档位。已搜索以下位置：</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>在常见位置未找到存档位。

如果你的模拟器是便携版（数据存放在程序旁边的“user”文件夹中），也可以搜索它的文件夹。

要选择一个文件夹进行搜索吗？</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>无法搜索所选文件夹</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>在常见位置未找到存档位。</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>要找到它们，请点击“自动查找存档位”并搜索你选择的文件夹，或通过“选择新文件夹”直接选择文件夹；“选择文件夹说明”会告诉你模拟器把它们存放在哪里。</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>找到了 %1 个含有存档位的文件夹；当前显示的是存档最新的那个。点击“自动查找存档位”可选择其他文件夹</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>搜索在查看 %1 项后停止；更深层的文件夹未被搜索</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>搜索已达到 %1 毫秒的时间上限而停止；更深层的文件夹未被搜索</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>搜索已跳过 %1：它在 %2 毫秒内没有响应；其中的内容均未被搜索</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>搜索跳过了 %1：那里挂载的是网络共享或用户空间文件系统</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>如要使用其中的存档位，请通过“选择新文件夹”选择它</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>尚无存档，%n 个存档位</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>最新存档 %1，%n 个存档位</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>未选择文件夹；存档位文件夹未作任何更改</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>无法加载存档位文件夹</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>加载存档位文件夹时出错</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>存档位文件夹未作任何更改</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>正在读取存档位...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>正在检查记录的存档位文件夹...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>已加载存档位文件夹</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>正在查找存档位...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>无法读取记录的文件夹：%1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>记录的文件夹 %1 不存在：SD 卡是否已插入？还是文件夹被移动了？</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>记录的文件夹 %1 不是文件夹。</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>记录的文件夹 %1 中已经没有存档位文件夹了。</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>无法读取记录的文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>正在检查 %1 中的存档位...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>无法检查所选文件夹中是否有存档位</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>所选文件夹中没有存档位</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>已设置存档位文件夹</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>无法记录存档位文件夹以供下次启动使用</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>在以下位置找到了存档位：%1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>点击“确认文件夹并继续”即可使用它们</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>无法刷新存档位列表</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>尚未设置存档位文件夹</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>无法读取的存档位会在存档位列表中标明</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>存档位列表已刷新</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>没有可打开的存档位：存档位列表为空</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>存档位列表的第 %1 位没有存档位</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>%1 中的存档位在窗口已切换到其他内容后才读取完成，因此不显示。</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>正在读取存档位的数值...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>无法读取 %1 的数值：%2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>无法检查该文件夹中是否有存档位</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>文件夹 %1 中没有存档位文件夹。</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>请用 %1 指定存档位文件夹，或在窗口中选择一次。</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>无法读取存档位</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>文件夹 %1 中没有存档位。</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>%2 中没有存档位 %1。</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>存档位 %1 中没有存档文件。</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>无法读取存档位 %1：%2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>%1 无需更改：它已经是这些数值了。</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>未写入任何内容：加上 %1 再次运行命令即可写入这些更改。</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>读取之后，游戏于 %2 保存了 %1；未写入任何内容。</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>请在模拟器中关闭游戏，然后再次运行命令。</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>写入存档失败</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>没有丢失任何内容；你可以再次运行命令。</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>删除旧备份失败</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>存档已写入。</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1：%2 后面需要一个值。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1：“%2”既不是选项，也不是可恢复的种类；运行“%3”可查看它们。</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1：%2 被指定了两次。</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1：%2 不接受数量。</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1：%2 的数量必须是 0 到 %3 之间的整数，而不是“%4”。</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1：请至少指定一个要恢复的种类，例如“%2”。</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>不打开窗口直接补满：%1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1、%2、%3、%4、%5、%6、%7 或 %8</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND 可以是 %1；不指定 N 时，箭提高到 %2，卢比提高到 %3，素材提高到 %4，左纳乌装置提高到 %5。</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>它会修改记录的文件夹中最新的存档位，或 %2 所指定文件夹中由 %1 指定的存档位；不加 %3 时只显示将会更改的内容，加上 %3 时则会写入，并像窗口模式一样创建备份。</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>加上 %1 时，还会在一个小窗口中显示结果，方便在 Steam Deck 的游戏模式中使用。</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>已写入、无需更改或仅显示更改时，退出状态为 %1；出现失败时为 %2；命令行有误时为 %3。</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>剑的耐久度</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>恢复所有剑的耐久度</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>剑：已恢复 %1 把</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>弓的耐久度</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>恢复所有弓的耐久度</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>弓：已恢复 %1 把</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>盾牌的耐久度</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>恢复所有盾牌的耐久度</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>盾牌：已恢复 %1 面</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>心</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>将心回满至上限</translation>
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
        <translation>将箭提高到 %1</translation>
    </message>
    <message>
        <source>arrows %1 → %2</source>
        <translation>箭 %1 → %2</translation>
    </message>
    <message>
        <source>rupees</source>
        <translation>卢比</translation>
    </message>
    <message>
        <source>raise rupees to %1</source>
        <translation>将卢比提高到 %1</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>卢比 %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>将所有素材提高到 %1</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>素材：%1 种提高到 %2</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>左纳乌装置</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>将所有左纳乌装置提高到 %1</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>左纳乌装置：%1 种提高到 %2</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1：写入时为 %2，现为 %3（共 %4 项）</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1：写入时为 %2，现为 %3 至 %4（共 %5 项）</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1：写入时为 %2，现为 %3</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1：写入时为 %2，现为 %3 至 %4</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>另一个程序打开了该文件（请关闭游戏和模拟器，然后重试）</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>%1 中的数值将保持磁盘上的原样。</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>%1 中的以下数值将会更改：</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>原始存档文件已重命名为：
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>修改后的存档数据已备份为：
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>修改后的存档数据已写入为：
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>已自动删除：%1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>要撤销这次写入，请在存档位列表中点击 %1 的“备份...”，然后还原 %2，也就是被替换掉的游戏存档。</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>要撤销这次写入，请在存档位列表中点击 %1 的“备份...”，然后还原 %2，也就是被替换掉的存档；其中的 %3 备份是游戏自己的存档。</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>要撤销这次写入，请在存档位列表中点击 %1 的“备份...”，然后还原列在 %2 之后的那个备份。</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>要撤销这次写入，请把 %1 放回原处以替换 %2；旁边的 %3 保存着这次写入的内容。</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>要撤销这次写入，请把 %1 旁边某个较早的备份放回原处替换它；%2 保存着这次写入的内容。</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>游戏在不到一分钟前保存了此存档位，可能仍在运行：请在写入前关闭游戏，否则它下次保存时会撤销这些更改</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>游戏在 %n 分钟前保存了此存档位，可能仍在运行：请在写入前关闭游戏，否则它下次保存时会撤销这些更改</numerusform>
        </translation>
    </message>
</context>
</TS>
