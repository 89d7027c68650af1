// The bedroom on the evening of their anniversary, in lamplight. She is in the bathroom and will
// not come out; the water runs, then the hair dryer, then she sings. She has left two notes: one
// in the closet, one on the box in the drawer, and that one says where the key is.

var IsDoubtBefore = true
var DoorKnocks = 0
var ItemSelected = ""

== Start
call LocalazationHandle
call LoadDataFromGameControl
music chapter3/house-night 1s
fade in 0.5s
[enter] think: 卧室只开着床头灯。浴室门缝里透出一条光，水声哗哗的。 | Only the bedside lamp is on. A line of light under the bathroom door, and water running.
if IsDoubtBefore
  [lin] think: 她说小林的事晚上告诉我。晚上到了。 | She said she'd tell me about Lin tonight. It's tonight.
end
[look] think: 屋里的东西好像都换了个样子。再看看吧。 | Everything in the room looks different somehow. I'll have another look.
call OnForeSayDone

== WeddingPicture
[lamp] think: 灯光底下，照片里的她在笑，我在看她。 | In the lamplight she is laughing in the photo, and I'm looking at her.
[still] think: 三年了，我还是那个表情。 | Three years, and I still have that look.
call TalkDone

== MakeUp
[night] think: 梳妆台上的刷子少了一半。她带进浴室了。 | Half the brushes are gone from her table. She has taken them into the bathroom.
[paint] think: 剩下的都是画笔，笔尖还是湿的。她今天画了什么？ | The ones left are paintbrushes, their tips still wet. What has she been painting today?
call TalkDone

== TrashBox1
[empty] think: 纸篓被倒空了。一张草稿也不剩。 | The bin has been emptied. Not a single draft left.
call TalkDone

== TrashBox2
[gone] think: 她把证据都收走了。 | She has cleared away all the evidence.
call TalkDone

== TrashBox3
[bottom] think: 只在篓底找到一小片纸，写着"七点"。 | At the bottom, just a scrap of paper: "seven o'clock".
call TalkDone

== TrashBox4
[nothing] think: 什么都没有了。 | Nothing else.
call TalkDone

== Cat
[watch] narrator: 猫坐得笔直，盯着浴室的门。 | The cat sits bolt upright, staring at the bathroom door.
[guard] think: 你在替她站岗？ | Are you standing guard for her?
call TalkDone

== ToiletDoor
set DoorKnocks += 1
if DoorKnocks == 1
  [water] think: 门锁着。里面水声哗哗的。 | The door is locked. Water is running inside.
  [her] she: （门里）别进来！也别开冰箱！ | (behind the door) Don't come in! And don't open the fridge!
else if DoorKnocks == 2
  [dryer] think: 水停了，换成了吹风机的声音。 | The water has stopped. Now it's the hair dryer.
  [wait] she: （门里）再等一下下！ | (behind the door) Just a tiny bit longer!
else
  [sing] think: 吹风机也停了。她在里面哼歌——是我们那首。 | The hair dryer has stopped too. She's humming in there: our tune.
  [listen] think: 我站在门外，听完了一整段。 | I stand outside the door and listen to the whole verse.
end
call TalkDone

== Container
[drawer] think: 抽屉又拉开了。盒子锁上了，和白天一样。 | The drawer again. The box is locked, the same as this morning.
[note] think: 盒子旁边贴了一张新的纸条。 | There's a new note stuck next to the box.
call TalkDone

== NoteBox
[read] she: （纸条）钥匙在蛋糕底下。你吃完了吧？ | (the note) The key's under the cake. You did finish it, didn't you?
[cake] think: 蛋糕……在客厅的冰箱里。 | The cake... is in the living room fridge.
call TalkDone

== Lock
[locked] think: 锁着。没有钥匙打不开。 | Locked. Not without the key.
[hint] think: 纸条上说钥匙在蛋糕底下。拿到了，得拿在手里再来。 | The note says the key is under the cake. Once I have it, I'll need it in my hand.
call TalkDone

== BoxOpen
[open] think: 锁开了。速写本不见了，盒子里躺着一支电笔。 | The lock opens. The sketchbook has gone; in the box lies an electric pen.
[wire] think: 能画出一条通电的线的那种笔。阳台上那串灯，正缺一条线。 | The kind that draws a line that carries current. The fairy lights on the balcony are short of exactly one line.
call TalkDone

== NoteCloset
[shirt] she: （纸条）这件衬衫你穿好看。 | (the note) This shirt, you look good in it.
[wear] think: 我的白衬衫，熨过了。她什么时候熨的？ | My white shirt, ironed. When did she do that?
call TalkDone

== ToLivingRoom
[door] think: 回客厅。 | Back to the living room.
call TalkDone
call ToLivingRoom

== ToBalcony
[balcony] think: 阳台黑着。那串灯没亮。 | The balcony is dark. The fairy lights aren't on.
call TalkDone
call ToBalcony

// The item in hand, looked at large. Its picture is up while he says this.
== ItemText
if ItemSelected == "Key"
  [i-key] think: 蛋糕底下的小钥匙，还沾着一点奶油。 | The little key from under the cake, still with a bit of cream on it.
else if ItemSelected == "ElectricPen"
  [i-pen] think: 一支电笔。画一条线，线就通电。阳台的灯用得上。 | An electric pen. Draw a line and the line carries current. Just what the balcony lights need.
else if ItemSelected == "Plate"
  [i-plate] think: 吃空的蛋糕盘子。全部，她说的。 | The cake plate, empty. All of it, she said.
else if ItemSelected == "Necklace"
  [i-necklace] think: 她的琴键项链。 | Her piano-key necklace.
else if ItemSelected == "PassWordPaper"
  [i-code] think: 洗过的纸条，字还认得出：7 3 6 9 0 5 8 2 7。 | The slip, washed, still just legible: 7 3 6 9 0 5 8 2 7.
else
  [i-thing] think: 口袋里的东西。 | Something from my pocket.
end
call ItemUI.OnItemCloseUpEnd
