// The balcony by night. The fairy lights she wanted him to fix are hung and dead; the pen from
// her box draws their broken track whole, and in the light her necklace turns up on the plant
// pot. The slip with the code went through the wash in his trousers this morning.

var IsLightOn = false
var IsDoubtBefore = true
var IsSelectPen = false
var ItemSelected = ""

== Start
call LocalazationHandle
music chapter3/house-night 1s
fade in 0.5s
if IsLightOn
  [lit] think: 阳台上的灯都亮着。 | All the balcony lights are on.
else
  [dark] narrator: 阳台黑着。彩灯已经挂上了，沿着晾衣绳，绕着门，栏杆上还有一颗心。一颗都不亮。 | The balcony is dark. The fairy lights are up now, along the washing line, round the door, and in a heart on the railing. Not one is lit.
  [fix] think: "阳台的灯——他修"。她的计划里写着。 | "Balcony lights: he fixes." It was in her plan.
end
call OnForeSayDone

== Controller1
[box] think: 彩灯的控制器。打开盖子，里面的电路断了一截，两个小圆圈之间空着。 | The lights' controller. Under its lid the circuit has a break in it, a gap between two little rings.
if IsSelectPen
  [pen] think: 那支能画电路的笔。把断的地方画上。 | The pen that draws circuits. I'll draw the gap closed.
  call TalkDone
  call OnDrawingStart
else
  [nopen] think: 得有东西把它接上。 | I need something to join it up.
  call TalkDone
end

== Controller2
[draw] think: 从一个圆圈，画到另一个圆圈。手别抖。 | From one ring to the other. Steady hands.
call TalkDone

== Controller3
[on] narrator: 一道白光，整个阳台亮了起来。 | A white flash, and the whole balcony lights up.
[glint] think: 花盆边上，有什么在闪。 | Something's glinting on the rim of the plant pot.
call TalkDone

== WashingMachine
[machine] think: 洗衣机早就停了。我早上那条裤子……口袋里有东西。 | The machine stopped long ago. My trousers from this morning... there's something in the pocket.
[slip] think: 那张写着密码的纸条，跟着洗了一遍。还好，数字还看得清。 | The slip with the code, washed along with them. Luckily the digits still show.
call GetPassWordPaper
call TalkDone

== Necklace
if IsLightOn
  [necklace] think: 她的项链。琴键的坠子。她挂灯的时候摘下来，放在这儿了。 | Her necklace. The piano-key pendant. She took it off to hang the lights and left it here.
  [neck] think: 难怪她脖子上空空的。 | No wonder her neck was bare.
  call GetNecklace
else
  [glimmer] think: 花盆边上好像有东西，太黑了，看不清。 | There might be something on the rim of the pot. Too dark to tell.
  call TalkDone
end

== Plant
if IsLightOn
  [plantlit] think: 灯一亮，这盆植物看起来像是真的会活下去。 | With the lights on, the plant looks like it might actually make it.
else
  [plant] think: 她的植物。白天浇过水了，现在看起来还是很需要鼓励。 | Her plant. It got its water today; it still looks like it needs encouragement.
end
call TalkDone

== Window
[window] think: 对面楼亮着一扇窗。一对老夫妻面对面吃晚饭，谁也没看手机。 | Across the street one window is lit. An old couple eat supper face to face. Neither of them is looking at a phone.
[someday] think: ……挺好的。 | ...That's nice.
call TalkDone

== ToBedRoom
[back] think: 回卧室。 | Back to the bedroom.
call TalkDone
call ToBedRoom

== ItemText
if ItemSelected == "ElectricPen"
  [i-pen] think: 画电路的笔，笔尖是导电的墨水。 | The circuit pen. Its tip is conductive ink.
else if ItemSelected == "Necklace"
  [i-necklace] think: 她的项链，坠子是一个小琴键。 | Her necklace, with a little piano key for a pendant.
else if ItemSelected == "PassWordPaper"
  [i-code] think: 洗过一遍的纸条，数字还看得清：7 3 6 9 0 5 8 2 7。 | The slip's been through the wash, but the digits still show: 7 3 6 9 0 5 8 2 7.
else if ItemSelected == "Key"
  [i-key] think: 蛋糕底下的小钥匙。 | The little key from under the cake.
else if ItemSelected == "Plate"
  [i-plate] think: 蛋糕的盘子。 | The cake plate.
else
  [i-thing] think: 口袋里的东西。 | Something from my pocket.
end
call ItemUI.OnItemCloseUpEnd
