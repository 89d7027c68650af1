// Level 2-3: his office after dark. Notes drift in from her evening at home and wait in the
// lamp's light: tap them, and she fills in. Whether she becomes real was decided by the piano
// in level 2-2.
var IsSuccess = false

== Start
call LocalazationHandle
call LoadDataFromGameControl
music chapter2/overtime 1s
fade in 1s
[late] narrator: 晚上九点，办公室只剩他一个人，和一盏台灯。 | Nine at night. Just him left in the office, and one desk lamp.
[pages] think: 还有三页报表……她现在在干嘛呢？ | Three more pages of the report... I wonder what she's doing now.
[drift] narrator: 好像有什么声音，从很远的地方飘过来，停在灯光里。点一点那些音符。 | Something seems to drift in from far away and stop in the lamplight. Tap the notes.
call OnForeSayDone

== SucessBlock2
[phone] narrator: 手机亮了。是她。 | His phone lights up. It's her.
[learned] she: 我学会一首了！虽然错了三个音。 | I learned a whole piece! Only three wrong notes.
[home] he: 我现在就回家。你弹给我听。 | I'm coming home now. Play it for me.
[lampoff] narrator: 他关了台灯。报表，明天再说。 | He switches off the lamp. The report can wait until tomorrow.
wait 1s
fade out 1s
call NextLevel

== FailBlock2
[scatter] narrator: 音符散了。屋里只剩下键盘的声音。 | The notes scatter. Only the sound of the keyboard is left.
[tv] think: ……她今晚，大概又是一个人开着收音机吧。 | ...She's probably on her own with the radio again tonight.
[eleven] narrator: 那天，他又加班到了十一点。 | That night he worked until eleven again.
wait 1s
fade out 1s
call NextLevel
