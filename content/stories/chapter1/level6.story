// Level 6: a café window seat on a spring afternoon. Their thoughts float round them as clouds;
// matching one of his to one of hers lets them say it aloud. The deep ones are hidden, and the
// gesture is to open up: spread two fingers (the wheel on a desktop) and match the last three.
var IsSucess = false
var Leaving = false

== Start
call LocalazationHandle
music chapter1/cafe 1s
fade in 1.5s
[seat] she: 这家店的窗边座位，我想坐很久了。 | I've wanted this window seat for ages.
[game] she: 我们来玩个游戏吧：看看我们有多少一样的地方。 | Let's play a game: how much do we have in common?
[how] narrator: 先点他的一朵云，再点她那朵说着同一件事的云。 | Touch one of his clouds, then the one of hers about the same thing.
[deep] think: 有些话藏得比较深……要把心思打开一点才看得见。 | Some things are buried deeper... I'd have to open up a little to see them.
call IsReadyBeClicked
[spread] narrator: 两指张开（电脑上向前滚动鼠标滚轮）拨开藏起来的云；两指捏合，它们又会慢慢合上。 | Spread two fingers (or roll the mouse wheel forward) to part the hidden clouds; pinch, and they slowly close again.
menu
  [cats] 至少我们都喜欢猫。 | At least we both like cats. -> Fail

== Success
if Leaving
  stop Success
end
clear
set IsSucess = true
wait 6s
[indie] she: ……独立游戏开发者？哈哈哈哈哈！ | ...An indie game developer? Ha ha ha ha!
swap Cafe/Cat Cafe/CatAwake 0.4s
[serious] he: 我是认真的！ | I'm serious!
[same] she: 我知道。所以才好笑嘛：我想做的，也是差不多的事。 | I know. That's what's funny: I want to do nearly the same thing.
[woken] narrator: 她笑得太大声，把猫都吵醒了。猫瞪了他们一眼。 | She laughs so loudly that she wakes the cat, which glares at them both.
[again] she: 下次，给我看看你画的关卡？ | Next time, show me one of your levels?
goto End

== Fail
set Leaving = true
[cute] she: 嗯，猫是真的可爱。 | Mm. Cats really are cute.
[early] narrator: 他们聊了一会儿猫，天还没黑，就各自回家了。 | They talk about cats for a while, and go home before it gets dark.
goto End

== End
call SaveDataFromGameControl
wait 1s
fade out 1s
call NextLevel
