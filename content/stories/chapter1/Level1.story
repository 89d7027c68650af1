// Level 1: her studio after class, a cold spring afternoon. The club mates go home; she stays
// to finish the sky. The answers are polite; the gesture is the scarf on the chair.
var IsSuccess = false
speaker mates sage: 社团同学 | Club mates

== Start
call LocalazationHandle
music chapter1/studio 1s
fade in 1.5s
[bye] mates: 我们先走啦，明天见！ | We're off. See you tomorrow!
call GirlsTeammatesLeave
wait 1.2s
[cold] she: 画室的暖气又坏了。 | The studio heating is off again.
[sky] she: 再给我十分钟，就差天空了。 | Ten more minutes. Only the sky left.
[sleeves] narrator: 她把手缩进了袖子里，又抽出来画了一笔。 | She pulls her hands into her sleeves, then takes one out for another stroke.
call IsReadyBeClicked
menu
  [leave] 那早点回去吧。 | Better call it a day, then. -> Leave
  [praise] 画得真好。 | It's coming along nicely. -> Praise

== Success
clear
set IsSuccess = true
hide Scarf 0.6s
[scarf] narrator: 他取下椅背上的围巾，绕在了她肩上。 | He takes the scarf off the chair back and wraps it round her shoulders.
[warmer] she: ……暖和多了。 | ...That's much warmer.
[how] she: 你怎么知道我冷？ | How did you know I was cold?
[hands] he: 你的手一直往袖子里躲。 | Your hands kept hiding in your sleeves.
[stay] she: 那……再陪我十分钟？ | Then... ten more minutes, with me?
goto End

== Leave
call OnMenuBeClicked
[freezing] she: 嗯……也是，太冷了。 | Mm... you're right, it's freezing.
[unfinished] narrator: 没画完的天空留在了画布上。 | The unfinished sky stays on the canvas.
goto End

== Praise
call OnMenuBeClicked
[really] she: 真的？谢谢。 | Really? Thanks.
[quick] she: 你先坐一会儿，我很快。 | Sit for a bit. I'll be quick.
[breath] narrator: 她朝手心哈了口气，又拿起了画笔。 | She breathes on her fingers and picks up the brush again.
goto End

== End
call SaveDataFromGameControl
wait 1s
fade out 1s
call NextLevel
