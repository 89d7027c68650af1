// Level 5: the walk home along the river. She says it is cold; the answers offer his jacket or
// a quicker walk. The gesture is to take her hand before answering.
var IsSucess = false

== Start
call LocalazationHandle
music chapter1/river 1s
fade in 1.5s
[lamps] narrator: 河边的路灯，一盏一盏亮了起来。 | Along the river, the streetlamps come on one by one.
[cold] she: 今天有点冷呢。 | It's a bit cold today.
[sleeves] narrator: 她把手缩进袖子里，又伸出来，轻轻搓了搓。 | She pulls her hands into her sleeves, then out again, and rubs them.
call IsReadyBeClicked
[creep] narrator: 他的手，悄悄往她那边挪了一点。 | His hand edges a little closer to hers.
menu
  [jacket] 要不要穿我的外套？ | Want my jacket? -> Jacket
  [faster] 我们走快点吧。 | Let's walk faster. -> Faster

== Success
clear
set IsSucess = true
[take] narrator: 他什么也没说，牵起了她的手。 | He says nothing, and takes her hand.

// Runs while the close-up of their hands is still sliding.
== EndBlock
[swing] narrator: 她没有看他，只是把两个人的手轻轻晃了一下，像个小孩。 | She doesn't look at him. She just swings their hands once, like a child.
[warm] she: ……嗯，不冷了。 | ...Mm. Not cold any more.
goto End

== Jacket
call OnMenuBeClicked
animate River/BoyHand BoyHandStop
[off] narrator: 他脱下外套，披在她肩上。 | He takes off his jacket and puts it round her shoulders.
show River/Jacket 0.8s
[thanks] she: ……谢谢。 | ...Thanks.
[gap] narrator: 两个人隔着一只手的距离，往前走。 | They walk on, a hand's width apart.
[cuff] narrator: 她把外套的袖口攥在了手心里。 | She holds the jacket's cuff tight in her fist.
goto End

== Faster
call OnMenuBeClicked
animate River/BoyHand BoyHandStop
[okay] she: 嗯，好。 | Mm. Okay.
[quick] narrator: 他们走得很快，很快就到了她家楼下。 | They walk fast, and are at her door in no time.
[upstairs] she: 那……我上去了。 | Well... I'll go up.
goto End

== End
call SaveDataFromGameControl
wait 1s
fade out 1s
call NextLevel
