// Level 2-7: the drive. A borrowed car, parked by the park at the end of their street, her
// borrowed-car face. By day their thoughts fill the car; at night they drive, and a Ferris wheel
// comes up over the roofs. The gesture: touch the wheel. The menu offers the way home instead,
// and the chapter breaks off there.

var IsSuccess = false

== Start
call LocalazationHandle
music chapter2/drive 1s
fade in 0.5s
call BlackFadeOut
wait 1s
[borrowed] narrator: 车是借来的，问同事借的，说好九点前还。 | The car is borrowed, from a friend at work. Back by nine, they promised.
[mirrors] she: 我再调一下后视镜。 | Let me just do the mirrors again.
[fine] he: 已经调了三遍了。 | That's the third time.
[quiet] narrator: 然后谁都没说话。车里装满了想说的话。 | Then neither of them says anything. The car fills up with all the things they'd say.
[push] think: 想法太多，挡住窗外了。用手指推开它们。 | Too many thoughts; they're blocking the window. Push them aside with a finger.
call OnForeSayDone

== StopMusic
music stop 1s

// Night has fallen while they sat there; the door shuts.
== Black1
[dark] narrator: 天不知什么时候黑了。 | At some point it got dark.
[go] she: 走吧。随便开开。 | Let's go. Just drive around.
call TalkDone

// On the road.
== Black2
music chapter2/drive 2s
[lights] narrator: 城市的灯一盏接一盏地往后退。 | The city's lights slide past, one after another.
[song] he: 这首歌……以前常听。 | This song... we used to play it all the time.
[remember] she: 嗯。 | Mm.
call TalkDone

// Stopped beside the wheel.
== Black3
[stop] narrator: 车在路边停下。窗外，一座摩天轮慢慢地转。 | The car pulls in. Outside the window, a Ferris wheel turns slowly.
[looking] think: 她一直在看那座摩天轮。 | She keeps looking at the Ferris wheel.
[nine] she: ……差不多该回去了吧。 | ...We should probably head back.
call TalkDone

== MenuBlock
menu
  [home] 回家吧。 | Let's go home. -> GoHome
  [traffic] 前面好像堵车。 | Looks like traffic ahead. -> Traffic

== SucessBlock
clear
set IsSuccess = true
[ride] he: 去坐摩天轮吧。 | Let's ride the Ferris wheel.
[nine2] she: 九点要还车的。 | The car has to be back by nine.
[late] he: 那就晚一点还。 | Then it'll be a little late.
[smile] narrator: 她笑了。这是今天第一次。 | She smiles. The first time today.
wait 1s
call BlackFadeIn
wait 1s
call NextLevel

== GoHome
call BadEndHandle
[ok] she: 好。 | OK.
[turn] narrator: 车掉了头。后视镜里，摩天轮还在转，没有等他们。 | The car turns round. In the mirror, the Ferris wheel goes on turning without them.
wait 1s
call BlackFadeIn
wait 1s
call NextLevel

== Traffic
call BadEndHandle
[other] she: 那走另一条路。 | Then let's go the other way.
[away] narrator: 另一条路离摩天轮越来越远。他们准时还了车。 | The other way leads further and further from the wheel. They get the car back on time.
wait 1s
call BlackFadeIn
wait 1s
call NextLevel
