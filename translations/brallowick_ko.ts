<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>언어 (다음 실행부터):</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>시스템 언어</translation>
    </message>
</context>
<context>
    <name>AboutProgram</name>
    <message>
        <source>Looking up where the program keeps its files...</source>
        <translation>프로그램 파일이 있는 위치를 확인하는 중...</translation>
    </message>
    <message>
        <source>The language could not be kept:</source>
        <translation>언어를 저장하지 못했습니다:</translation>
    </message>
    <message>
        <source>From the next start, the program speaks the system&apos;s language.</source>
        <translation>다음 실행부터 시스템 언어로 표시합니다.</translation>
    </message>
    <message>
        <source>From the next start, the program speaks %1.</source>
        <translation>다음 실행부터 %1(으)로 표시합니다.</translation>
    </message>
    <message>
        <source>Version %1.</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>This program is free software under the %1; its full text is in the file %2 that comes with the program.</source>
        <translation>이 프로그램은 %1에 따른 자유 소프트웨어입니다. 라이선스 전문은 프로그램과 함께 제공되는 파일 %2에 있습니다.</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1.</source>
        <translation>선택한 세이브 슬롯 폴더는 파일 %1에 기억됩니다.</translation>
    </message>
    <message>
        <source>The backups are kept beside each %1 in its slot folder: the game&apos;s save as %2, before the program first writes over it, and every save the program writes as %3.</source>
        <translation>백업은 각 슬롯 폴더 안의 %1 옆에 보관됩니다. 게임의 세이브 데이터는 프로그램이 처음 덮어쓰기 전에 %2 이름으로, 프로그램이 기록하는 세이브 데이터는 매번 %3 이름으로 보관됩니다.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>the game&apos;s original</source>
        <translation>게임의 원본</translation>
    </message>
    <message>
        <source>written by this app</source>
        <translation>이 앱이 기록함</translation>
    </message>
    <message>
        <source>hearts: %1, arrows: %2, rupees: %3</source>
        <translation>하트: %1, 화살: %2, 루피: %3</translation>
    </message>
    <message>
        <source>cannot be restored: %1</source>
        <translation>복원할 수 없음: %1</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>읽는 중...</translation>
    </message>
    <message>
        <source>Reading the backups of %1...</source>
        <translation>%1의 백업을 읽는 중...</translation>
    </message>
    <message>
        <source>The save open here is of %1 and has unwritten changes</source>
        <translation>여기서 열린 세이브 데이터는 %1의 것이며, 기록하지 않은 변경 사항이 있습니다</translation>
    </message>
    <message>
        <source>Write or discard them before restoring a backup of this slot</source>
        <translation>이 슬롯의 백업을 복원하기 전에 변경 사항을 기록하거나 버리세요</translation>
    </message>
    <message>
        <source>The backups of %1 could not be listed</source>
        <translation>%1의 백업 목록을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>There are no backups in %1</source>
        <translation>%1에 백업이 없습니다</translation>
    </message>
    <message>
        <source>Reading the backup %1...</source>
        <translation>백업 %1 읽는 중...</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation>백업을 복원하지 못했습니다</translation>
    </message>
    <message>
        <source>Nothing was written</source>
        <translation>아무것도 기록하지 않았습니다</translation>
    </message>
    <message>
        <source>Reading the backups...</source>
        <translation>백업을 읽는 중...</translation>
    </message>
    <message>
        <source>The backup %1 cannot be restored</source>
        <translation>백업 %1은(는) 복원할 수 없습니다</translation>
    </message>
    <message>
        <source>Restore %1 to its backup of %2?</source>
        <translation>%1을(를) %2 백업으로 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>The current %1 (%2) is kept among the backups first, so this restore can be undone the same way.</source>
        <translation>먼저 현재 %1(%2)을(를) 백업으로 보관하므로, 이 복원도 같은 방법으로 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>not a save of this game</source>
        <translation>이 게임의 세이브 데이터가 아닙니다</translation>
    </message>
    <message>
        <source>%1 has no %2 now: it is made anew from this backup.</source>
        <translation>현재 %1에 %2이(가) 없습니다. 이 백업으로 새로 만듭니다.</translation>
    </message>
    <message>
        <source>Restoring a backup cancelled</source>
        <translation>백업 복원을 취소했습니다</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>백업에서 %1 복원 중...</translation>
    </message>
    <message>
        <source>current save file kept as:
  %1</source>
        <translation>현재 세이브 파일을 다음 이름으로 보관했습니다:
  %1</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after the backups were listed</source>
        <translation>백업 목록을 표시한 뒤 %2에 게임이 %1을(를) 저장했습니다</translation>
    </message>
    <message>
        <source>Nothing was restored: the newer save is left as it is</source>
        <translation>아무것도 복원하지 않았습니다. 더 새로운 세이브 데이터는 그대로 두었습니다</translation>
    </message>
    <message>
        <source>Open the backups again to restore over it</source>
        <translation>그 위에 복원하려면 백업을 다시 여세요</translation>
    </message>
    <message>
        <source>Restoring the backup failed</source>
        <translation>백업 복원에 실패했습니다</translation>
    </message>
    <message>
        <source>The save file is whole: it holds either the save it had or the restored one</source>
        <translation>세이브 파일은 손상되지 않았습니다. 원래 세이브 데이터와 복원한 세이브 데이터 중 하나가 들어 있습니다</translation>
    </message>
    <message>
        <source>current save file was written by this app; its %1 copy keeps it</source>
        <translation>현재 세이브 파일은 이 앱이 기록한 것입니다. %1 사본에 보관되어 있습니다</translation>
    </message>
    <message>
        <source>restored save data backed up as:
  %1</source>
        <translation>복원한 세이브 데이터의 백업:
  %1</translation>
    </message>
    <message>
        <source>Restored %1 from the backup:
  %2</source>
        <translation>백업에서 %1을(를) 복원했습니다:
  %2</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>자동 삭제: %1</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>오래된 백업을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>The backup was restored</source>
        <translation>백업을 복원했습니다</translation>
    </message>
    <message>
        <source>The save that was open from %1 was closed: its file was replaced</source>
        <translation>%1에서 열었던 세이브 데이터를 닫았습니다. 파일이 교체되었습니다</translation>
    </message>
    <message>
        <source>Nothing of %1 was restored, because the window changed while the restore was being prepared; open its backups again to restore one.</source>
        <translation>복원을 준비하는 동안 창이 바뀌어서 %1에는 아무것도 복원하지 않았습니다. 복원하려면 이 슬롯의 백업을 다시 여세요.</translation>
    </message>
</context>
<context>
    <name>ButtonShowHide</name>
    <message>
        <source>Show</source>
        <translation>보이기</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
<context>
    <name>ByteData</name>
    <message>
        <source>the requested byte pattern was found more than once</source>
        <translation>요청한 바이트 패턴이 두 번 이상 발견되었습니다</translation>
    </message>
    <message>
        <source>the requested byte pattern was not found</source>
        <translation>요청한 바이트 패턴을 찾을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ClosingDuringWrite</name>
    <message>
        <source>Finishing the write before the window closes: please wait...</source>
        <translation>창을 닫기 전에 기록을 마무리하는 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>The write has been waiting %1 seconds for the disk to answer about %2. The save file is whole either way: it is replaced in one step, so it holds either the old save or the new one, and the next write removes anything left beside it. Close the program anyway?</source>
        <translation>%2에 대한 디스크의 응답을 %1초째 기다리고 있습니다. 어느 쪽이든 세이브 파일은 손상되지 않습니다. 파일은 한 번에 교체되므로 이전 세이브 데이터와 새 세이브 데이터 중 하나가 들어 있으며, 옆에 남은 것은 다음 기록 때 삭제됩니다. 그래도 프로그램을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>The write ended before the answer, so the answer was not used.</source>
        <translation>답하기 전에 기록이 끝나서 그 답은 사용하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Restores the durability of swords, bows and shields and refills items in the save of TOTK played in an emulator.</source>
        <translation>에뮬레이터로 플레이하는 TOTK의 세이브 데이터에서 검, 활, 방패의 내구도를 회복하고 아이템을 보충합니다.</translation>
    </message>
    <message>
        <source>Usage: %1 [option]</source>
        <translation>사용법: %1 [옵션]</translation>
    </message>
    <message>
        <source>Without an option, the program opens its window.</source>
        <translation>옵션 없이 실행하면 프로그램 창이 열립니다.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>The folder of save slots you choose is remembered in the file %1 of the folder the program was started from where that file is there, and otherwise in %2.</source>
        <translation>선택한 세이브 슬롯 폴더는, 프로그램을 실행한 폴더에 파일 %1이(가) 있으면 그 파일에, 없으면 %2에 기억됩니다.</translation>
    </message>
    <message>
        <source>Started from this folder, the program uses %1.</source>
        <translation>이 폴더에서 실행하면 %1을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>Before the program first writes over a save of the game, it keeps the game&apos;s save beside %1 as %2, and every save it writes as %3; the button &quot;%4&quot; of the slot table restores one.</source>
        <extracomment>%1 is the save file&apos;s name, %2 and %3 the names of its backups, %4 the slot table&apos;s button.</extracomment>
        <translation>프로그램이 게임의 세이브 데이터를 처음 덮어쓰기 전에 게임의 세이브 데이터를 %1 옆에 %2 이름으로 보관하고, 기록하는 세이브 데이터도 매번 %3 이름으로 보관합니다. 슬롯 목록의 &quot;%4&quot; 버튼으로 복원할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an option of this program; &quot;%3&quot; lists its options.</source>
        <translation>%1: &quot;%2&quot;은(는) 이 프로그램의 옵션이 아닙니다. &quot;%3&quot; 명령으로 옵션 목록을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>이 도움말을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>프로그램 버전을 표시하고 종료합니다.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Write changes</source>
        <translation>변경 사항 기록</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>변경 사항 버리기</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>닫지 않기</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>The drive is full: free some space on it, then try again.</source>
        <translation>드라이브 공간이 부족합니다. 공간을 확보한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: clear &quot;Read-only&quot; in its Properties in File Explorer, or, on a memory card, slide its lock switch off.</source>
        <translation>파일을 쓰기 가능하게 만든 뒤 다시 시도하세요. 파일 탐색기에서 파일의 속성을 열어 &quot;읽기 전용&quot;을 해제하거나, 메모리 카드라면 잠금 스위치를 푸세요.</translation>
    </message>
    <message>
        <source>Make the file writable, then try again: give yourself permission to write it in its Properties in the file manager, or, on a memory card, slide its lock switch off.</source>
        <translation>파일을 쓰기 가능하게 만든 뒤 다시 시도하세요. 파일 관리자에서 파일의 속성을 열어 자신에게 쓰기 권한을 주거나, 메모리 카드라면 잠금 스위치를 푸세요.</translation>
    </message>
    <message>
        <source>Another program is using the file: close the emulator, then try again.</source>
        <translation>다른 프로그램이 파일을 사용 중입니다. 에뮬레이터를 닫은 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You are not allowed to use this file or folder: check its permissions in its Properties, or use a folder of your own, then try again.</source>
        <translation>이 파일이나 폴더를 사용할 권한이 없습니다. 속성에서 권한을 확인하거나 자신의 폴더를 사용한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The file or folder is missing or was moved: check that it is still there and that its drive is connected, then try again.</source>
        <translation>파일이나 폴더가 없거나 옮겨졌습니다. 아직 그 자리에 있는지, 드라이브가 연결되어 있는지 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Try again; if it keeps failing, check that the drive is connected and working.</source>
        <translation>다시 시도하세요. 계속 실패하면 드라이브가 연결되어 제대로 작동하는지 확인하세요.</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>could not read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not copy %1: %2</source>
        <translation>%1을(를) 복사할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not flush %1: %2</source>
        <translation>%1을(를) 디스크에 반영할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not rename %1: %2</source>
        <translation>%1의 이름을 바꿀 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not replace %1: %2</source>
        <translation>%1을(를) 교체할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>%1을(를) 삭제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not list %1: %2</source>
        <translation>%1의 목록을 가져올 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not examine %1: %2</source>
        <translation>%1을(를) 확인할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not read the modification time of %1: %2</source>
        <translation>%1의 수정 시간을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not set the modification time of %1: %2</source>
        <translation>%1의 수정 시간을 설정할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not read the permissions of %1: %2</source>
        <translation>%1의 권한을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not set the owner of %1: %2</source>
        <translation>%1의 소유자를 설정할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not resolve the link %1: %2</source>
        <translation>링크 %1의 대상을 확인할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>could not make absolute %1: %2</source>
        <translation>%1을(를) 절대 경로로 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file is %1 bytes, larger than a save can be (at most %2 bytes)</source>
        <translation>파일 크기가 %1바이트로, 세이브 데이터의 최대 크기(%2바이트)보다 큽니다</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>파일이 읽기 전용입니다</translation>
    </message>
</context>
<context>
    <name>FileWork</name>
    <message>
        <source>Something unexpected went wrong: %1</source>
        <translation>예기치 않은 문제가 발생했습니다: %1</translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation>TOTK 세이브 슬롯이 들어 있는 상위 폴더를 선택하거나 확인하세요.
이 폴더는 에뮬레이터의 폴더 안에 있습니다. 자세한 내용은
&quot;폴더 선택 안내&quot;를 클릭하세요.</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>선택한 폴더</translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation>폴더 확인 후
계속</translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation>폴더 선택
안내</translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation>새 폴더
선택</translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation>세이브 파일을
직접 선택</translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation>세이브 슬롯 자동 찾기</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation>버튼을 클릭해 게임 아이템을 회복하고 보충하세요</translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation>이 버튼들을 클릭하면 무기
내구도와 하트를 회복합니다</translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation>이 버튼들을 클릭하면 화살, 루피,
소재를 보충합니다. 원래의 플레이를
지키고 싶다면 건너뛰어도 됩니다.</translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation>큰 숫자를 입력할 수 있는
&quot;재미 망치는 모드&quot;
켜기/끄기</translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation>재미 망치는
모드 켜기</translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation>재미 망치는
모드 끄기</translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation>세이브 데이터 기록 및 버리기</translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation>변경 사항을
세이브 파일에 기록</translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation>변경 사항을
버리고 돌아가기</translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation>변경 사항을 버리고
세이브 파일 다시 열기</translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation>취소된 변경 사항
다시 적용</translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>FrameForProgress</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation>&quot;최신 슬롯의 세이브 파일 열기&quot; 또는 &quot;이전 슬롯 열기 켜기&quot;를 클릭하세요
게임은 slot_00부터 slot_05까지를 우리가 알 수 없는 순서로 사용합니다.
보통은 슬롯 이름은 신경 쓰지 말고 &quot;최신 슬롯의 세이브 파일 열기&quot;를 사용하면 됩니다</translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation>최신 순위</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation>수정 주체</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>하트</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>화살</translation>
    </message>
    <message>
        <source>Rupees</source>
        <translation>루피</translation>
    </message>
    <message>
        <source>Hearts of %1: %2</source>
        <translation>%1의 하트: %2</translation>
    </message>
    <message>
        <source>Arrows of %1: %2</source>
        <translation>%1의 화살: %2</translation>
    </message>
    <message>
        <source>Rupees of %1: %2</source>
        <translation>%1의 루피: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>읽는 중...</translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation>세이브 슬롯 목록</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation>최신 슬롯의
세이브 파일 열기</translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation>폴더 선택으로
돌아가기</translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation>이전 슬롯
열기 켜기</translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation>이전 슬롯
열기 끄기</translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation>최신 슬롯의 백업...</translation>
    </message>
    <message>
        <source>the game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>이 앱</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>파일 없음</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation>상태 코드 해석 오류</translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation>세이브 파일 열기</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>백업...</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
</context>
<context>
    <name>GUIMain</name>
    <message>
        <source>Leave during a write</source>
        <translation>기록 중 종료</translation>
    </message>
    <message>
        <source>Apply undone changes again</source>
        <translation>취소된 변경 사항 다시 적용</translation>
    </message>
    <message>
        <source>Save slots found</source>
        <translation>세이브 슬롯을 찾았습니다</translation>
    </message>
    <message>
        <source>Save slots were found in several directories, the newest save first.
Choose the directory to use:</source>
        <translation>여러 폴더에서 세이브 슬롯을 찾았습니다(최신 세이브 순).
사용할 폴더를 선택하세요:</translation>
    </message>
    <message>
        <source>Use this directory</source>
        <translation>이 폴더 사용</translation>
    </message>
    <message>
        <source>Backups of %1</source>
        <translation>%1의 백업</translation>
    </message>
    <message>
        <source>The backups of %1, the newest first. Choose one to restore:</source>
        <translation>%1의 백업입니다(최신 순). 복원할 백업을 선택하세요:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>백업 복원</translation>
    </message>
    <message>
        <source>Unwritten changes</source>
        <translation>기록하지 않은 변경 사항</translation>
    </message>
    <message>
        <source>The open save has changes that were not written to the save file.

Write them now, discard them, or stay in the program?</source>
        <translation>열린 세이브 데이터에 세이브 파일에 기록하지 않은 변경 사항이 있습니다.

지금 기록하시겠습니까, 버리시겠습니까, 아니면 닫지 않고 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>No save slots found</source>
        <translation>세이브 슬롯을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Choose the folder of the portable emulator</source>
        <translation>포터블 에뮬레이터의 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>save data files (%1)</source>
        <translation>세이브 데이터 파일 (%1)</translation>
    </message>
    <message>
        <source>all files (%1)</source>
        <translation>모든 파일 (%1)</translation>
    </message>
    <message>
        <source>%1 value is not set</source>
        <translation>%1 값이 설정되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Info about selecting the parent directory of the TOTK save slots</source>
        <translation>TOTK 세이브 슬롯의 상위 폴더 선택 안내</translation>
    </message>
    <message>
        <source>The parent directory of the TOTK save slots will have subdirectories named: %1, %2, %3, etc</source>
        <translation>TOTK 세이브 슬롯의 상위 폴더에는 %1, %2, %3 등의 이름을 가진 하위 폴더가 있습니다</translation>
    </message>
    <message>
        <source>You will probably need the ability to &quot;view hidden items&quot; in your Windows settings.</source>
        <translation>Windows 설정에서 &quot;숨긴 항목&quot;을 표시하도록 해야 할 수도 있습니다.</translation>
    </message>
    <message>
        <source>The path to the directory might look like: %1</source>
        <translation>폴더 경로는 다음과 같을 수 있습니다: %1</translation>
    </message>
    <message>
        <source>Or it might look like: %1</source>
        <translation>또는 다음과 같을 수도 있습니다: %1</translation>
    </message>
    <message>
        <source>Your emulator might duplicate the parent directory of the TOTK save slots with the first named &quot;%1&quot; and the other named &quot;%2&quot;.</source>
        <translation>에뮬레이터에 따라 TOTK 세이브 슬롯의 상위 폴더가 두 개 있을 수 있습니다. 첫 번째 이름은 &quot;%1&quot;, 두 번째 이름은 &quot;%2&quot;입니다.</translation>
    </message>
    <message>
        <source>In our tests, using this directory worked:
%1
but using this directory did not work:
%2</source>
        <translation>테스트에서는 이 폴더를 사용했을 때 잘 작동했습니다:
%1
하지만 이 폴더를 사용했을 때는 작동하지 않았습니다:
%2</translation>
    </message>
    <message>
        <source>The next dialog will ask you to select the parent directory that contains the TOTK save slots. %1</source>
        <translation>다음 대화 상자에서 TOTK 세이브 슬롯이 들어 있는 상위 폴더를 선택하세요. %1</translation>
    </message>
    <message>
        <source>Select directory that contains the save slots. Example path: %1</source>
        <translation>세이브 슬롯이 들어 있는 폴더를 선택하세요. 경로 예: %1</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>There is always a risk of data loss when using tools like this. By using this app you are accepting responsibility for any data loss.

This app will attempt to:
- Create a backup of the current save file
- Write a new save file
- Delete older backup files in some cases</source>
        <translation>이런 도구를 사용할 때는 항상 데이터를 잃을 위험이 있습니다. 이 앱을 사용하면 데이터 손실에 대한 책임을 직접 지는 데 동의하는 것입니다.

이 앱은 다음 작업을 시도합니다:
- 현재 세이브 파일의 백업 만들기
- 새 세이브 파일 기록하기
- 경우에 따라 오래된 백업 파일 삭제하기</translation>
    </message>
    <message>
        <source>On Linux and the Steam Deck, the emulator usually keeps its data in %1, or in %2 when it was installed as a Flatpak app.</source>
        <translation>Linux와 Steam Deck에서는 에뮬레이터가 보통 %1에 데이터를 보관하며, Flatpak 앱으로 설치한 경우에는 %2에 보관합니다.</translation>
    </message>
    <message>
        <source>The path to the directory might then look like: %1</source>
        <translation>그러면 폴더 경로는 다음과 같을 수 있습니다: %1</translation>
    </message>
    <message>
        <source>An emulator that keeps its data on the SD card has it under %1, in the folder of the card.</source>
        <translation>SD 카드에 데이터를 보관하는 에뮬레이터는 카드 폴더 안의 %1 아래에 데이터를 둡니다.</translation>
    </message>
    <message>
        <source>Folders whose names begin with a dot, such as %1 and %2, are hidden; the folder chooser of this program shows them.</source>
        <translation>%1, %2처럼 이름이 점으로 시작하는 폴더는 숨김 폴더이지만, 이 프로그램의 폴더 선택 창에는 표시됩니다.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches all these places for you.</source>
        <translation>&quot;%1&quot; 버튼을 누르면 이 위치를 모두 대신 찾아 줍니다.</translation>
    </message>
    <message>
        <source>On Windows, the emulator keeps its data in the hidden folder %1, which is %2.</source>
        <translation>Windows에서는 에뮬레이터가 숨김 폴더 %1(%2)에 데이터를 보관합니다.</translation>
    </message>
    <message>
        <source>To get there, type %1 into the address bar of the folder chooser and press Enter.</source>
        <translation>그곳으로 가려면 폴더 선택 창의 주소 표시줄에 %1을(를) 입력하고 Enter 키를 누르세요.</translation>
    </message>
    <message>
        <source>The emulator can also show you the folder: in its list of games, right-click the game and choose the entry that opens its save data location, then copy the path from the address bar of the window that opens.</source>
        <translation>에뮬레이터에서 폴더를 열 수도 있습니다. 게임 목록에서 게임을 오른쪽 클릭하고 세이브 데이터 위치를 여는 항목을 선택한 뒤, 열린 창의 주소 표시줄에서 경로를 복사하세요.</translation>
    </message>
    <message>
        <source>The button &quot;%1&quot; searches %2 and %3 for you.</source>
        <translation>&quot;%1&quot; 버튼을 누르면 %2 및 %3에서 대신 찾아 줍니다.</translation>
    </message>
</context>
<context>
    <name>ImageContainer</name>
    <message>
        <source>cannot load the button image %1 (%2)</source>
        <translation>버튼 이미지 %1을(를) 불러올 수 없습니다(%2)</translation>
    </message>
    <message>
        <source>the button image %1 is %2x%3 pixels; it must be %4x%4 pixels</source>
        <translation>버튼 이미지 %1의 크기가 %2x%3픽셀입니다. %4x%4픽셀이어야 합니다</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>%1: --language needs a language: %2.</source>
        <translation>%1: --language 뒤에 언어를 지정하세요: %2.</translation>
    </message>
    <message>
        <source>%1: the program does not speak &quot;%2&quot;; it speaks %3.</source>
        <translation>%1: 이 프로그램은 &quot;%2&quot; 언어를 지원하지 않습니다. 지원 언어: %3.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>시스템 언어 대신 이 언어로 표시합니다: %1.</translation>
    </message>
    <message>
        <source>When the option is given more than once, the last one counts.</source>
        <translation>이 옵션을 여러 번 지정하면 마지막 것이 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>A save is being written: wait until that is done, then try again.</source>
        <translation>세이브 데이터를 기록하는 중입니다. 끝날 때까지 기다린 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The search for save slots was cancelled</source>
        <translation>세이브 슬롯 검색을 취소했습니다</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>읽기를 취소했습니다.</translation>
    </message>
    <message>
        <source>byte pattern: %1</source>
        <translation>바이트 패턴: %1</translation>
    </message>
    <message>
        <source>location: %1</source>
        <translation>위치: %1</translation>
    </message>
    <message>
        <source>value: %1</source>
        <translation>값: %1</translation>
    </message>
</context>
<context>
    <name>OpenSave</name>
    <message>
        <source>Opening %1...</source>
        <translation>%1 여는 중...</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it could not be read: %2</source>
        <translation>%1을(를) 열 수 없습니다. 읽지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Could not open: %1, the file is missing</source>
        <translation>열 수 없습니다: %1, 파일이 없습니다</translation>
    </message>
    <message>
        <source>The save file could not be opened</source>
        <translation>세이브 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>It does not appear to be a valid save file for this game</source>
        <translation>이 게임의 올바른 세이브 파일이 아닌 것 같습니다</translation>
    </message>
    <message>
        <source>Opened save data from: %1 in directory: %2</source>
        <translation>세이브 데이터를 열었습니다: %1 (폴더: %2)</translation>
    </message>
    <message>
        <source>Whether the game saved over a write of this program could not be checked</source>
        <translation>이 프로그램이 기록한 내용을 게임이 저장으로 덮어썼는지 확인하지 못했습니다</translation>
    </message>
    <message>
        <source>Could not open: %1</source>
        <translation>열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not open: %1, the file could not be read: %2</source>
        <translation>열 수 없습니다: %1, 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The changes this program wrote to %1 at %2 did not stick: the game saved over them at %3</source>
        <translation>%2에 이 프로그램이 %1에 기록한 변경 사항이 유지되지 않았습니다. 게임이 %3에 그 위에 덮어 저장했습니다</translation>
    </message>
    <message>
        <source>The game was still running in the emulator, and its save put its own values back</source>
        <translation>게임이 에뮬레이터에서 아직 실행 중이어서, 게임이 저장하면서 원래 값으로 되돌렸습니다</translation>
    </message>
    <message>
        <source>To keep the changes: close the game in the emulator, open this slot, apply the changes again, write, then start the game and load the slot</source>
        <translation>변경 사항을 유지하려면: 에뮬레이터에서 게임을 종료하고, 이 슬롯을 열어 변경 사항을 다시 적용해 기록한 다음, 게임을 시작해 이 슬롯을 불러오세요</translation>
    </message>
    <message>
        <source>&quot;Apply the undone changes again&quot; makes the same restores and refills once more; then write as usual</source>
        <translation>&quot;취소된 변경 사항 다시 적용&quot;을 누르면 같은 회복과 보충을 한 번 더 합니다. 그다음 평소처럼 기록하세요</translation>
    </message>
    <message>
        <source>hearts: %1</source>
        <translation>하트: %1</translation>
    </message>
    <message>
        <source>max_hearts: %1</source>
        <translation>최대 하트: %1</translation>
    </message>
    <message>
        <source>arrows: %1</source>
        <translation>화살: %1</translation>
    </message>
    <message>
        <source>rupees: %1</source>
        <translation>루피: %1</translation>
    </message>
    <message>
        <source>Error: no save data is loaded</source>
        <translation>오류: 불러온 세이브 데이터가 없습니다</translation>
    </message>
    <message>
        <source>There are no undone changes to apply again</source>
        <translation>다시 적용할 취소된 변경 사항이 없습니다</translation>
    </message>
    <message>
        <source>Apply again the changes this program wrote at %1, which the game&apos;s save undid?</source>
        <translation>이 프로그램이 %1에 기록했지만 게임이 저장하면서 취소된 변경 사항을 다시 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>They are made to the save open here; nothing is written until you write.</source>
        <translation>변경 사항은 여기서 열린 세이브 데이터에 적용됩니다. 직접 기록하기 전까지는 아무것도 기록되지 않습니다.</translation>
    </message>
    <message>
        <source>value error: %1</source>
        <translation>값 오류: %1</translation>
    </message>
    <message>
        <source>value error:</source>
        <translation>값 오류:</translation>
    </message>
    <message>
        <source>There are no changes to write</source>
        <translation>기록할 변경 사항이 없습니다</translation>
    </message>
    <message>
        <source>Write changes cancelled</source>
        <translation>변경 사항 기록을 취소했습니다</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1에 기록하는 중...</translation>
    </message>
    <message>
        <source>The newer save could not be read: %1</source>
        <translation>더 새로운 세이브 데이터를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The newer file does not appear to be a valid save file for this game</source>
        <translation>더 새로운 파일은 이 게임의 올바른 세이브 파일이 아닌 것 같습니다</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>세이브 데이터 기록에 실패했습니다</translation>
    </message>
    <message>
        <source>Writing the save failed: %1</source>
        <translation>세이브 데이터 기록에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>The save is still open with all its changes; nothing was lost. You can try writing again.</source>
        <translation>세이브 데이터는 모든 변경 사항과 함께 아직 열려 있습니다. 잃어버린 것은 없습니다. 다시 기록해 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>오래된 백업을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Deleting old backups failed: %1</source>
        <translation>오래된 백업을 삭제하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The save was written, and it is still open with all its changes.</source>
        <translation>세이브 데이터를 기록했습니다. 모든 변경 사항과 함께 아직 열려 있습니다.</translation>
    </message>
    <message>
        <source>The game saved this slot at %1, after it was opened</source>
        <translation>이 슬롯을 연 뒤 %1에 게임이 저장했습니다</translation>
    </message>
    <message>
        <source>The game saved this save file at %1, after it was opened</source>
        <translation>이 세이브 파일을 연 뒤 %1에 게임이 저장했습니다</translation>
    </message>
    <message>
        <source>The save open here is kept with its changes; nothing was written</source>
        <translation>여기서 열린 세이브 데이터는 변경 사항과 함께 그대로 있습니다. 아무것도 기록하지 않았습니다</translation>
    </message>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>더 새로운 세이브 데이터를 열고 여기서 한 변경 사항 %n개를 다시 적용했습니다. 아무것도 기록하지 않았습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Write again to keep them</source>
        <translation>유지하려면 다시 기록하세요</translation>
    </message>
    <message>
        <source>There are no changes to discard</source>
        <translation>버릴 변경 사항이 없습니다</translation>
    </message>
    <message>
        <source>The save open here has unwritten changes: write or discard them before opening another save.</source>
        <translation>여기서 열린 세이브 데이터에 기록하지 않은 변경 사항이 있습니다. 다른 세이브 데이터를 열기 전에 변경 사항을 기록하거나 버리세요.</translation>
    </message>
    <message>
        <source>%1 was read after the window had moved on, so it was not opened.</source>
        <translation>%1은(는) 창이 이미 다른 화면으로 넘어간 뒤에 읽혔기 때문에 열지 않았습니다.</translation>
    </message>
    <message>
        <source>The answer was not used: the open save changed while the question was open.</source>
        <translation>질문에 답하기 전에 열린 세이브 데이터가 바뀌어서 그 답은 사용하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation>일괄 보충에 실패했습니다.</translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation>일괄 보충을 완료했습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display:
    %2
</source>
        <translation>디스플레이를 찾을 수 없습니다: %1은(는) 데스크톱 프로그램이라 창 시스템이 필요합니다.
화면이 없는 컴퓨터에서는 가상 디스플레이에서 실행하세요:
    %2
</translation>
    </message>
    <message>
        <source>No display found: %1 is a desktop program and needs a window system.
On a machine without a screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>디스플레이를 찾을 수 없습니다: %1은(는) 데스크톱 프로그램이라 창 시스템이 필요합니다.
화면이 없는 컴퓨터에서는 프로젝트 루트 폴더에서 가상 디스플레이로 실행하세요:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display:
    %2
</source>
        <translation>%1이(가) 창을 열지 못했습니다(위 메시지를 참고하세요).
이 컴퓨터에 화면이 없다면 가상 디스플레이에서 실행하세요:
    %2
</translation>
    </message>
    <message>
        <source>%1 could not open its window (see the message above).
If this machine has no screen, run it under a virtual display, from the project&apos;s root:
    %2
</source>
        <translation>%1이(가) 창을 열지 못했습니다(위 메시지를 참고하세요).
이 컴퓨터에 화면이 없다면 프로젝트 루트 폴더에서 가상 디스플레이로 실행하세요:
    %2
</translation>
    </message>
    <message>
        <source>No display found for %1: the outcome was printed only.</source>
        <translation>%1에서 사용할 디스플레이를 찾을 수 없습니다. 결과는 텍스트로만 출력했습니다.</translation>
    </message>
    <message>
        <source>%1 could not start: %2</source>
        <translation>%1을(를) 시작할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>RememberedDirectory</name>
    <message>
        <source>the remembered path is not a directory: %1</source>
        <translation>기억된 경로가 폴더가 아닙니다: %1</translation>
    </message>
    <message>
        <source>the remembered directory holds no save slots: %1</source>
        <translation>기억된 폴더에 세이브 슬롯이 없습니다: %1</translation>
    </message>
    <message>
        <source>no directory has been remembered</source>
        <translation>기억된 폴더가 없습니다</translation>
    </message>
    <message>
        <source>the file that remembers it does not hold a path as text</source>
        <translation>경로를 기억하는 파일에 경로가 텍스트로 들어 있지 않습니다</translation>
    </message>
</context>
<context>
    <name>RestoreKinds</name>
    <message>
        <source>Restore sword
durability</source>
        <translation>검 내구도
회복</translation>
    </message>
    <message>
        <source>sword durability</source>
        <translation>검 내구도</translation>
    </message>
    <message>
        <source>Restore bow
durability</source>
        <translation>활 내구도
회복</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>활 내구도</translation>
    </message>
    <message>
        <source>Restore shield
durability</source>
        <translation>방패 내구도
회복</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>방패 내구도</translation>
    </message>
    <message>
        <source>Refill Health</source>
        <translation>하트 회복</translation>
    </message>
    <message>
        <source>health refill</source>
        <translation>하트 회복</translation>
    </message>
    <message>
        <source>Refill arrows</source>
        <translation>화살 보충</translation>
    </message>
    <message>
        <source>arrow refill</source>
        <translation>화살 보충</translation>
    </message>
    <message>
        <source>Refill rupees</source>
        <translation>루피 보충</translation>
    </message>
    <message>
        <source>rupee refill</source>
        <translation>루피 보충</translation>
    </message>
    <message>
        <source>Refill materials</source>
        <translation>소재 보충</translation>
    </message>
    <message>
        <source>materials refill</source>
        <translation>소재 보충</translation>
    </message>
    <message>
        <source>Refill z-devices</source>
        <translation>조나우 기어 보충</translation>
    </message>
    <message>
        <source>z-device refill</source>
        <translation>조나우 기어 보충</translation>
    </message>
</context>
<context>
    <name>RestoreOperations</name>
    <message>
        <source>%1 of %2 items affected</source>
        <translation>항목 %2개 중 %1개를 변경했습니다</translation>
    </message>
    <message>
        <source>Refilled hearts from: %1 to: %2</source>
        <translation>하트를 회복했습니다: %1 → %2</translation>
    </message>
    <message>
        <source>No change in hearts value: %1</source>
        <translation>하트 값은 그대로입니다: %1</translation>
    </message>
    <message>
        <source>Lowered hearts from: %1 to: %2</source>
        <translation>하트를 줄였습니다: %1 → %2</translation>
    </message>
    <message>
        <source>Refilled arrows from: %1 to: %2</source>
        <translation>화살을 보충했습니다: %1 → %2</translation>
    </message>
    <message>
        <source>No change in arrows value: %1</source>
        <translation>화살 값은 그대로입니다: %1</translation>
    </message>
    <message>
        <source>Lowered arrows from: %1 to: %2</source>
        <translation>화살을 줄였습니다: %1 → %2</translation>
    </message>
    <message>
        <source>Refilled rupees from: %1 to: %2</source>
        <translation>루피를 보충했습니다: %1 → %2</translation>
    </message>
    <message>
        <source>No change in rupees value: %1</source>
        <translation>루피 값은 그대로입니다: %1</translation>
    </message>
    <message>
        <source>Lowered rupees from: %1 to: %2</source>
        <translation>루피를 줄였습니다: %1 → %2</translation>
    </message>
    <message>
        <source>Restored durability of all swords to at least: %1</source>
        <translation>모든 검의 내구도를 %1 이상으로 회복했습니다</translation>
    </message>
    <message>
        <source>Restored durability of all bows to at least: %1</source>
        <translation>모든 활의 내구도를 %1 이상으로 회복했습니다</translation>
    </message>
    <message>
        <source>Restored durability of all shields to at least: %1</source>
        <translation>모든 방패의 내구도를 %1 이상으로 회복했습니다</translation>
    </message>
    <message>
        <source>Refilled all materials to at least: %1</source>
        <translation>모든 소재를 %1개 이상으로 보충했습니다</translation>
    </message>
    <message>
        <source>Refilled all z-devices to at least: %1</source>
        <translation>모든 조나우 기어를 %1개 이상으로 보충했습니다</translation>
    </message>
</context>
<context>
    <name>SaveBackups</name>
    <message>
        <source>it is not a save of this game</source>
        <translation>이 게임의 세이브 데이터가 아닙니다</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>파일이 아닙니다</translation>
    </message>
    <message>
        <source>it could not be read: %1</source>
        <translation>읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>SaveData</name>
    <message>
        <source>number of arrows is out of range: %1</source>
        <translation>화살 개수가 범위를 벗어났습니다: %1</translation>
    </message>
    <message>
        <source>number of rupees is out of range: %1</source>
        <translation>루피 값이 범위를 벗어났습니다: %1</translation>
    </message>
    <message>
        <source>material quantity is out of range: %1</source>
        <translation>소재 개수가 범위를 벗어났습니다: %1</translation>
    </message>
    <message>
        <source>zonai device quantity is out of range: %1</source>
        <translation>조나우 기어 개수가 범위를 벗어났습니다: %1</translation>
    </message>
</context>
<context>
    <name>SaveFileStore</name>
    <message>
        <source>the file kept changing while it was read (the game may be saving)</source>
        <translation>읽는 동안 파일이 계속 바뀌었습니다(게임이 저장 중일 수 있습니다)</translation>
    </message>
    <message>
        <source>the save file %1 was written since it was opened</source>
        <translation>세이브 파일 %1이(가) 연 뒤에 기록되었습니다</translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message>
        <source>Click &quot;Info about selecting the directory&quot; to learn where to find them, then &quot;Select new directory&quot;</source>
        <translation>찾을 위치를 알아보려면 &quot;폴더 선택 안내&quot;를 클릭한 뒤 &quot;새 폴더 선택&quot;을 클릭하세요</translation>
    </message>
    <message>
        <source>Searching for save slots...</source>
        <translation>세이브 슬롯을 검색하는 중...</translation>
    </message>
    <message>
        <source>Searching %1  (%2 entries seen)</source>
        <translation>%1 검색 중  (항목 %2개 확인)</translation>
    </message>
    <message>
        <source>No save slots were found in: %1</source>
        <translation>다음 위치에서 세이브 슬롯을 찾지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Save slots were also found in: %1</source>
        <translation>다음 위치에서도 세이브 슬롯을 찾았습니다: %1</translation>
    </message>
    <message>
        <source>The directory chosen meanwhile is kept</source>
        <translation>그사이에 선택한 폴더를 유지합니다</translation>
    </message>
    <message>
        <source>No save slots were found. The search looked in:</source>
        <translation>세이브 슬롯을 찾지 못했습니다. 검색한 위치:</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.

If your emulator is a portable one (it keeps its data in a &quot;user&quot; folder beside the program), its folder can be searched too.

Choose a folder to search?</source>
        <translation>일반적인 위치에서 세이브 슬롯을 찾지 못했습니다.

포터블 에뮬레이터(프로그램 옆의 &quot;user&quot; 폴더에 데이터를 보관하는 에뮬레이터)를 사용한다면 그 폴더도 검색할 수 있습니다.

검색할 폴더를 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>The chosen folder could not be searched</source>
        <translation>선택한 폴더를 검색할 수 없습니다</translation>
    </message>
    <message>
        <source>No save slots were found in the usual places.</source>
        <translation>일반적인 위치에서 세이브 슬롯을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>To find them, click &quot;Find save slots automatically&quot; and search a folder of your choice, or choose the folder with &quot;Select new directory&quot;; &quot;Info about selecting the directory&quot; tells where the emulator keeps them.</source>
        <translation>찾으려면 &quot;세이브 슬롯 자동 찾기&quot;를 클릭해 원하는 폴더를 검색하거나, &quot;새 폴더 선택&quot;으로 폴더를 선택하세요. 에뮬레이터가 어디에 보관하는지는 &quot;폴더 선택 안내&quot;에서 확인할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 directories with save slots were found; the one with the newest save is shown. Click &quot;Find save slots automatically&quot; to choose another</source>
        <translation>세이브 슬롯이 있는 폴더를 %1개 찾았습니다. 최신 세이브가 있는 폴더를 표시합니다. 다른 폴더를 선택하려면 &quot;세이브 슬롯 자동 찾기&quot;를 클릭하세요</translation>
    </message>
    <message>
        <source>The search stopped after looking at %1 entries; folders further in were not searched</source>
        <translation>항목 %1개를 확인한 뒤 검색을 멈췄습니다. 더 안쪽의 폴더는 검색하지 않았습니다</translation>
    </message>
    <message>
        <source>The search stopped at its time limit of %1 milliseconds; folders further in were not searched</source>
        <translation>제한 시간(%1밀리초)에 도달해 검색을 멈췄습니다. 더 안쪽의 폴더는 검색하지 않았습니다</translation>
    </message>
    <message>
        <source>The search gave up on %1: it did not answer within %2 milliseconds; nothing in it was searched</source>
        <translation>%1이(가) %2밀리초 안에 응답하지 않아 검색을 중단했습니다. 그 안은 전혀 검색하지 않았습니다</translation>
    </message>
    <message>
        <source>The search passed over %1: a network share or a user-space file system is mounted there</source>
        <translation>%1은(는) 건너뛰었습니다. 네트워크 공유나 사용자 공간 파일 시스템이 마운트되어 있습니다</translation>
    </message>
    <message>
        <source>To use save slots in it, choose it with &quot;Select new directory&quot;</source>
        <translation>그 안의 세이브 슬롯을 사용하려면 &quot;새 폴더 선택&quot;으로 선택하세요</translation>
    </message>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>세이브 없음, 슬롯 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>최신 세이브 %1, 슬롯 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No directory was chosen; the directory of the save slots has NOT been changed</source>
        <translation>폴더를 선택하지 않았습니다. 세이브 슬롯 폴더는 변경되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>SlotFolder</name>
    <message>
        <source>Directory of the save slots could not be loaded</source>
        <translation>세이브 슬롯 폴더를 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>An error occurred while trying to load the directory of the save slots</source>
        <translation>세이브 슬롯 폴더를 불러오는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>The directory of the save slots has NOT been changed</source>
        <translation>세이브 슬롯 폴더는 변경되지 않았습니다</translation>
    </message>
    <message>
        <source>Reading the save slots...</source>
        <translation>세이브 슬롯을 읽는 중...</translation>
    </message>
    <message>
        <source>Checking the remembered save-slot folder...</source>
        <translation>기억된 세이브 슬롯 폴더를 확인하는 중...</translation>
    </message>
    <message>
        <source>Directory of the save slots loaded</source>
        <translation>세이브 슬롯 폴더를 불러왔습니다</translation>
    </message>
    <message>
        <source>Looking for the save slots...</source>
        <translation>세이브 슬롯을 찾는 중...</translation>
    </message>
    <message>
        <source>The remembered folder could not be read: %1</source>
        <translation>기억된 폴더를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The remembered folder %1 is missing: is the SD card inserted, or was the folder moved?</source>
        <translation>기억된 폴더 %1이(가) 없습니다. SD 카드가 꽂혀 있습니까? 아니면 폴더를 옮겼습니까?</translation>
    </message>
    <message>
        <source>The remembered folder %1 is not a folder.</source>
        <translation>기억된 폴더 %1은(는) 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The remembered folder %1 holds no save-slot folders any more.</source>
        <translation>기억된 폴더 %1에 더 이상 세이브 슬롯 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The remembered folder %1 may not be read: %2</source>
        <translation>기억된 폴더 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Checking %1 for save slots...</source>
        <translation>%1에 세이브 슬롯이 있는지 확인하는 중...</translation>
    </message>
    <message>
        <source>The selected directory could not be checked for save slots</source>
        <translation>선택한 폴더에 세이브 슬롯이 있는지 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>The selected directory did not contain save slots</source>
        <translation>선택한 폴더에 세이브 슬롯이 없습니다</translation>
    </message>
    <message>
        <source>The directory of the save slots has been set</source>
        <translation>세이브 슬롯 폴더를 설정했습니다</translation>
    </message>
    <message>
        <source>The directory of the save slots could not be remembered for the next start</source>
        <translation>다음 실행을 위해 세이브 슬롯 폴더를 기억하지 못했습니다</translation>
    </message>
    <message>
        <source>Save slots found in: %1</source>
        <translation>세이브 슬롯을 찾은 위치: %1</translation>
    </message>
    <message>
        <source>Click &quot;Confirm directory and continue&quot; to use them</source>
        <translation>사용하려면 &quot;폴더 확인 후 계속&quot;을 클릭하세요</translation>
    </message>
    <message>
        <source>Save slot table could not be refreshed</source>
        <translation>세이브 슬롯 목록을 새로 고칠 수 없습니다</translation>
    </message>
    <message>
        <source>Directory of the save slots is not set</source>
        <translation>세이브 슬롯 폴더가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>Save slots that could not be read are shown as such in the slot table</source>
        <translation>읽을 수 없는 세이브 슬롯은 슬롯 목록에 그렇게 표시됩니다</translation>
    </message>
    <message>
        <source>Save slot table refreshed</source>
        <translation>세이브 슬롯 목록을 새로 고쳤습니다</translation>
    </message>
    <message>
        <source>There is no save slot to open: the slot table is empty</source>
        <translation>열 세이브 슬롯이 없습니다. 슬롯 목록이 비어 있습니다</translation>
    </message>
    <message>
        <source>There is no save slot at position %1 of the slot table</source>
        <translation>슬롯 목록의 %1번째 위치에 세이브 슬롯이 없습니다</translation>
    </message>
    <message>
        <source>The save slots of %1 were read after the window had moved on, so they are not shown.</source>
        <translation>%1의 세이브 슬롯은 창이 이미 다른 화면으로 넘어간 뒤에 읽혔기 때문에 표시하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SlotValues</name>
    <message>
        <source>the file is missing</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>Reading the values of the save slots...</source>
        <translation>세이브 슬롯의 값을 읽는 중...</translation>
    </message>
    <message>
        <source>The values of %1 could not be read: %2</source>
        <translation>%1의 값을 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>TopUp</name>
    <message>
        <source>The folder could not be checked for save slots</source>
        <translation>폴더에 세이브 슬롯이 있는지 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>The folder %1 holds no save-slot folders.</source>
        <translation>폴더 %1에 세이브 슬롯 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Give the folder of the save slots with %1, or choose it once in the window.</source>
        <translation>%1 옵션으로 세이브 슬롯 폴더를 지정하거나, 창에서 한 번 선택하세요.</translation>
    </message>
    <message>
        <source>The save slots could not be read</source>
        <translation>세이브 슬롯을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The folder %1 holds no save slots.</source>
        <translation>폴더 %1에 세이브 슬롯이 없습니다.</translation>
    </message>
    <message>
        <source>There is no save slot %1 in %2.</source>
        <translation>%2에 세이브 슬롯 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The slot %1 holds no save file.</source>
        <translation>슬롯 %1에 세이브 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The slot %1 could not be read: %2</source>
        <translation>슬롯 %1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Nothing to change in %1: it holds these values already.</source>
        <translation>%1에서 바꿀 것이 없습니다. 이미 이 값으로 되어 있습니다.</translation>
    </message>
    <message>
        <source>Nothing was written: run the command again with %1 to write these changes.</source>
        <translation>아무것도 기록하지 않았습니다. 이 변경 사항을 기록하려면 %1 옵션을 붙여 명령을 다시 실행하세요.</translation>
    </message>
    <message>
        <source>The game saved %1 at %2, after it was read; nothing was written.</source>
        <translation>읽은 뒤 %2에 게임이 %1을(를) 저장했습니다. 아무것도 기록하지 않았습니다.</translation>
    </message>
    <message>
        <source>Close the game in the emulator, then run the command again.</source>
        <translation>에뮬레이터에서 게임을 종료한 뒤 명령을 다시 실행하세요.</translation>
    </message>
    <message>
        <source>Writing the save failed</source>
        <translation>세이브 데이터 기록에 실패했습니다</translation>
    </message>
    <message>
        <source>Nothing was lost; you can run the command again.</source>
        <translation>잃어버린 것은 없습니다. 명령을 다시 실행할 수 있습니다.</translation>
    </message>
    <message>
        <source>Deleting old backups failed</source>
        <translation>오래된 백업을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>The save was written.</source>
        <translation>세이브 데이터를 기록했습니다.</translation>
    </message>
</context>
<context>
    <name>TopUpOptions</name>
    <message>
        <source>%1: %2 needs a value after it.</source>
        <translation>%1: %2 뒤에 값이 필요합니다.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is neither an option nor a kind to restore; &quot;%3&quot; lists them.</source>
        <translation>%1: &quot;%2&quot;은(는) 옵션도 아니고 회복·보충할 종류도 아닙니다. &quot;%3&quot; 명령으로 목록을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>%1: %2 is named twice.</source>
        <translation>%1: %2이(가) 두 번 지정되었습니다.</translation>
    </message>
    <message>
        <source>%1: %2 takes no amount.</source>
        <translation>%1: %2에는 수량을 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1: the amount of %2 must be a whole number from 0 to %3, not &quot;%4&quot;.</source>
        <translation>%1: %2의 수량은 &quot;%4&quot;이(가) 아니라 0부터 %3까지의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>%1: name at least one kind to restore, such as &quot;%2&quot;.</source>
        <translation>%1: &quot;%2&quot;처럼 회복·보충할 종류를 하나 이상 지정하세요.</translation>
    </message>
    <message>
        <source>Top-up without the window: %1</source>
        <translation>창 없이 일괄 보충: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5, %6, %7 or %8</source>
        <extracomment>The words KIND stands for, as they are typed on the command line.</extracomment>
        <translation>%1, %2, %3, %4, %5, %6, %7 또는 %8</translation>
    </message>
    <message>
        <source>KIND is %1; without N, arrows are raised to %2, rupees to %3, materials to %4 and zonai devices to %5.</source>
        <translation>KIND는 %1입니다. N을 생략하면 화살은 %2개, 루피는 %3, 소재는 %4개, 조나우 기어는 %5개까지 늘립니다.</translation>
    </message>
    <message>
        <source>It changes the newest slot of the remembered folder, or the slot named by %1 in the folder named by %2; without %3 it only shows what would change, and with %3 it writes with the same backups as the window.</source>
        <translation>기억된 폴더의 최신 슬롯, 또는 %2 옵션으로 지정한 폴더 안에서 %1 옵션으로 지정한 슬롯을 변경합니다. %3 옵션이 없으면 바뀔 내용만 보여 주고, %3 옵션을 붙이면 창에서와 같은 백업을 만들고 기록합니다.</translation>
    </message>
    <message>
        <source>With %1 it shows the outcome in a small window as well, for the Steam Deck&apos;s Game Mode.</source>
        <translation>%1 옵션을 붙이면 Steam Deck의 게임 모드를 위해 결과를 작은 창에도 표시합니다.</translation>
    </message>
    <message>
        <source>It ends with status %1 when it wrote, found nothing to change or only showed the changes, %2 when something failed, and %3 when the command line is wrong.</source>
        <translation>기록했거나, 바꿀 것이 없었거나, 변경 내용만 보여 준 경우에는 종료 상태 %1, 무언가 실패한 경우에는 %2, 명령줄이 잘못된 경우에는 %3을(를) 반환합니다.</translation>
    </message>
</context>
<context>
    <name>UndoneChanges</name>
    <message>
        <source>sword durability</source>
        <translation>검 내구도</translation>
    </message>
    <message>
        <source>restore the durability of all swords</source>
        <translation>모든 검의 내구도 회복</translation>
    </message>
    <message>
        <source>swords: %1 restored</source>
        <translation>검: %1개 회복</translation>
    </message>
    <message>
        <source>bow durability</source>
        <translation>활 내구도</translation>
    </message>
    <message>
        <source>restore the durability of all bows</source>
        <translation>모든 활의 내구도 회복</translation>
    </message>
    <message>
        <source>bows: %1 restored</source>
        <translation>활: %1개 회복</translation>
    </message>
    <message>
        <source>shield durability</source>
        <translation>방패 내구도</translation>
    </message>
    <message>
        <source>restore the durability of all shields</source>
        <translation>모든 방패의 내구도 회복</translation>
    </message>
    <message>
        <source>shields: %1 restored</source>
        <translation>방패: %1개 회복</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>하트</translation>
    </message>
    <message>
        <source>refill hearts to the maximum</source>
        <translation>하트를 최대까지 회복</translation>
    </message>
    <message>
        <source>hearts %1 → %2</source>
        <translation>하트 %1 → %2</translation>
    </message>
    <message>
        <source>arrows</source>
        <translation>화살</translation>
    </message>
    <message>
        <source>raise arrows to %1</source>
        <translation>화살을 %1개까지 늘리기</translation>
    </message>
    <message>
        <source>arrows %1 → %2</source>
        <translation>화살 %1 → %2</translation>
    </message>
    <message>
        <source>rupees</source>
        <translation>루피</translation>
    </message>
    <message>
        <source>raise rupees to %1</source>
        <translation>루피를 %1까지 늘리기</translation>
    </message>
    <message>
        <source>rupees %1 → %2</source>
        <translation>루피 %1 → %2</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>소재</translation>
    </message>
    <message>
        <source>raise all materials to %1</source>
        <translation>모든 소재를 %1개까지 늘리기</translation>
    </message>
    <message>
        <source>materials: %1 raised to %2</source>
        <translation>소재: %1종류를 %2개로 늘림</translation>
    </message>
    <message>
        <source>zonai devices</source>
        <translation>조나우 기어</translation>
    </message>
    <message>
        <source>raise all zonai devices to %1</source>
        <translation>모든 조나우 기어를 %1개까지 늘리기</translation>
    </message>
    <message>
        <source>zonai devices: %1 raised to %2</source>
        <translation>조나우 기어: %1종류를 %2개로 늘림</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now (%4 items)</source>
        <translation>%1: 기록한 값 %2, 현재 %3 (%4개)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now (%5 items)</source>
        <translation>%1: 기록한 값 %2, 현재 %3~%4 (%5개)</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 now</source>
        <translation>%1: 기록한 값 %2, 현재 %3</translation>
    </message>
    <message>
        <source>%1 %2 written, %3 to %4 now</source>
        <translation>%1: 기록한 값 %2, 현재 %3~%4</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>another program has the file open (close the game, and the emulator, then try again)</source>
        <translation>다른 프로그램이 파일을 열고 있습니다(게임과 에뮬레이터를 닫은 뒤 다시 시도하세요)</translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message>
        <source>The values in %1 stay as they are on disk.</source>
        <translation>%1의 값은 디스크에 있는 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>These values will change in %1:</source>
        <translation>%1에서 다음 값이 바뀝니다:</translation>
    </message>
    <message>
        <source>original save file renamed to:
  %1</source>
        <translation>원래 세이브 파일의 새 이름:
  %1</translation>
    </message>
    <message>
        <source>modified save data backed up as:
  %1</source>
        <translation>변경한 세이브 데이터의 백업:
  %1</translation>
    </message>
    <message>
        <source>modified save data written as:
  %1</source>
        <translation>변경한 세이브 데이터를 기록한 파일:
  %1</translation>
    </message>
    <message>
        <source>auto-deleted: %1</source>
        <translation>자동 삭제: %1</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the game&apos;s save it replaced.</source>
        <translation>이 기록을 되돌리려면 슬롯 목록에서 %1의 &quot;백업...&quot;을 클릭하고, 교체된 게임의 세이브 데이터인 %2을(를) 복원하세요.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore %2, the save it replaced; the game&apos;s own saves are the %3 backups there.</source>
        <translation>이 기록을 되돌리려면 슬롯 목록에서 %1의 &quot;백업...&quot;을 클릭하고, 교체된 세이브 데이터인 %2을(를) 복원하세요. 게임 자체의 세이브 데이터는 그곳에 있는 %3 백업입니다.</translation>
    </message>
    <message>
        <source>To undo this write, click &quot;Backups...&quot; of %1 in the slot table and restore the backup listed after %2.</source>
        <translation>이 기록을 되돌리려면 슬롯 목록에서 %1의 &quot;백업...&quot;을 클릭하고, %2 다음에 표시된 백업을 복원하세요.</translation>
    </message>
    <message>
        <source>To undo this write, put %1 back in place of %2; %3 beside it holds what was written.</source>
        <translation>이 기록을 되돌리려면 %1을(를) %2 자리에 되돌려 놓으세요. 옆에 있는 %3에 기록한 내용이 들어 있습니다.</translation>
    </message>
    <message>
        <source>To undo this write, put an older backup beside %1 back in its place; %2 holds what was written.</source>
        <translation>이 기록을 되돌리려면 %1 옆에 있는 이전 백업을 %1 자리에 되돌려 놓으세요. %2에 기록한 내용이 들어 있습니다.</translation>
    </message>
    <message>
        <source>The game saved this slot less than a minute ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>게임이 1분 이내에 이 슬롯에 저장했으며 아직 실행 중일 수 있습니다. 기록하기 전에 게임을 종료하세요. 그러지 않으면 다음 저장 때 변경 사항이 취소됩니다</translation>
    </message>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>게임이 %n분 전에 이 슬롯에 저장했으며 아직 실행 중일 수 있습니다. 기록하기 전에 게임을 종료하세요. 그러지 않으면 다음 저장 때 변경 사항이 취소됩니다</numerusform>
        </translation>
    </message>
</context>
</TS>
