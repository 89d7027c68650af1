// Level 2-2: the street home from the bus stop, day after day. His craving floats up as a
// heart towards the sausage stall: pull it away until they are past. A day without a sausage
// is a coin in the piggy bank. Every day she stops at the music shop's window; with two coins,
// and no sausage that day, a tap on the little piano buys it.
var IsSuccess = false
var Day = 1

== Start
call LocalazationHandle
music chapter2/street-days 1s
fade in 0.5s
call BlackFadeOut
wait 1s
[bus] narrator: 下了公交车，回家的这条街，他们每天都走。 | Off the bus, the street home. They walk it every day.
[smell] think: 烤肠的香味又飘过来了…… | There's that sausage smell again...
[heart] narrator: 每天路过烤肠摊，他的心都会往那边飘。把那颗心拖开，别让它飘到摊子上。 | Every day, past the sausage stall, his heart drifts over to it. Drag the heart away before it reaches the stall.
[coin] think: 少吃一根烤肠，存钱罐里就多一枚硬币。 | One sausage less, one more coin in the piggy bank.
call OnForeSayDone

// She has stopped at the shop window, and he has turned back to her. The answers are his
// ordinary ones; the piano in the window can be tapped while she looks at it.
== WaitQuestion
if Day == 1
  [window1] she: 那架小钢琴，还在橱窗里呢。 | That little piano's still in the window.
else if Day == 2
  [window2] she: 你说，它会不会哪天就被别人买走了？ | Do you think someone will buy it one of these days?
else if Day == 3
  [window3] she: 我小时候，做梦都想要一架。 | When I was little, I used to dream about one.
else
  [window4] she: 走吧。它大概也等不了我们多久了。 | Come on. It probably won't wait for us much longer.
end
if Day < 4
  menu
    [dark] 走吧，天快黑了。 | Come on, it's getting dark. -> WalkOn
    [next] 下次再来看吧。 | We'll come and look another day. -> WalkOn
else
  menu
    [dark4] 走吧，天快黑了。 | Come on, it's getting dark. -> LastWalk
    [next4] 下次再来看吧。 | We'll come and look another day. -> LastWalk
end
// They walk on after eight seconds: her words go with the answers.
wait 8s
clear

== WalkOn
clear

// The last day, and he has walked her on past the window: he goes ahead, she stays a moment.
== LastWalk
stop WaitQuestion
call Street/Piano.SetHideItemActive false
call OnBadEnd
goto PastTheWindow

== PastTheWindow
[passed] narrator: 他们走过了琴行，和每天一样。 | They walk past the music shop, like every other day.
[lookback] narrator: 她回头看了一眼橱窗。只看了一眼。 | She looks back at the window. Just once.
wait 1s
fade out 1s
call NextLevel

// The piggy bank has had its say; another day, or the last one is over.
== NextDay
if Day < 4
  set Day += 1
  [nextday] narrator: 又是一天，又是这条街。 | Another day, the same street.
  call InitEveryThing
else
  animate Street/PigAnime Init
  call OnBadEnd
  goto PastTheWindow
end

== Success
stop WaitQuestion
set IsSuccess = true
[when] she: ……你什么时候攒的钱？ | ...When did you save all that?
[sausages] he: 少吃了几根烤肠而已。 | I just skipped a few sausages.
[trolley] narrator: 那天傍晚，小钢琴坐着借来的推车回了家。存钱罐哭了一路。 | That evening the little piano went home on a borrowed trolley. The piggy bank cried all the way.
wait 1s
fade out 1s
call NextLevel
