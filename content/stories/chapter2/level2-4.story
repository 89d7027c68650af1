// Level 2-4: her grandmother's music box has stopped, and he mends it at the kitchen table. The
// gesture: turn the box with a finger and tap the part that catches the light, one part after
// another, and at the end press the little piano instead of handing the box back. Handing it
// back, or giving up, puts it on the shelf still silent, and the chapter breaks off here.
var IsSuccess = false

== Start
call LocalazationHandle
music chapter2/music-box-kitchen 1s
fade in 0.5s
call BlackFadeOut
wait 1s
[stopped] narrator: 外婆留给她的八音盒，今天早上不响了。 | The music box her grandmother left her stopped playing this morning.
[fine] she: 没事。真的没事。就是个旧盒子。 | It's fine. Really. It's just an old box.
[look] he: 给我看看。 | Let me have a look.
[turn] think: 拿在手里转一转。哪里松了，哪里就会反光……先是盖子。 | Turn it round in my hands. Whatever's loose will catch the light... the lid first.
call OnForeSayDone

// The lid is up.
== Talk1
[inside] narrator: 盖子里面，一架小小的钢琴，一根停住的指针。 | Inside the lid: a tiny piano, and a needle that has stopped.
[dust] he: 里面全是灰。它多少年了？ | It's full of dust. How old is it?
call PlayerTrigged

== Talk2
[wound] she: 比我还老。外婆每天晚上都给它上弦。 | Older than me. Grandma wound it every night.
[forgot] she: 后来她老忘事，钥匙放哪儿都不记得，就站在那儿哼那首歌。 | Later she kept forgetting things. She'd lose the key and just stand there humming the song.
[which] he: 哪首？ | Which song?
[half] she: 我也只记得一半了。 | I only remember half of it now.
[key] think: 发条在盒子侧面。转过来找找。 | The winding key is on the side of the box. Turn it round and find it.
call PlayerTrigged

// The spring turns freely: something underneath is jammed.
== Talk3
[stuck] he: 发条没坏。是底下有个卡子卡住了……得有把螺丝刀。 | The spring's fine. There's a catch jammed underneath... I need a screwdriver.
[wait] she: 等等，我有一把！ | Wait, I've got one!
call WalkAway
wait 1.5s
call ComeBack
[only] she: 我唯一的工具。挂画用的。 | My only tool. For hanging pictures.
call PlayerTrigged

== Talk5
[here] she: 给你。……你真的会修吗？ | Here. ...Can you really fix it?
[try] he: 试试看。得把它翻过来，从底下拧。 | Let me try. I'll have to turn it over and work from underneath.
menu
  [shop] 算了，改天拿去修表店吧。 | Never mind, let's take it to a watch shop some day. -> GiveUp
call PlayerTrigged

// The screwdriver has been taken: the way out of the repair goes.
== ClearMenu
clear

== Talk6
[ticks] narrator: 指针又摆起来了。嗒，嗒，嗒。 | The needle swings again. Tick, tick, tick.
[nosong] she: 可是……它还是不唱。 | But... it still won't sing.
[press] she: 外婆每次都先按一下那架小钢琴，它才肯唱。 | Grandma always pressed the little piano first. Only then would it sing.
call PlayerTrigged

== MenuBlock
[now] think: 现在呢？ | And now?
menu
  [fixed] 修好了！给你。 | Fixed! Here you go. -> GiveBack
  [shelf] 先放回架子上吧。 | Let's put it back on the shelf for now. -> GiveUp

// He pressed the little piano.
== SucessBlock1
clear
music chapter2/music-box-mended 1s
[ping] narrator: 小钢琴叮的一声，盒子里的歌响了起来。 | The little piano pings, and the song inside the box begins.
[knew] he: 这首歌……你外婆也会？ | This song... your grandma knew it too?
[first] she: 这是她教我的第一首歌。 | It was the first song she ever taught me.
call PlayerTrigged

== SucessBlock2
set IsSuccess = true
call SaveDataFromGameControl
[mended] she: 修好了。……谢谢你。 | It's mended. ...Thank you.
[again] narrator: 那天晚上，它唱了一遍又一遍，谁也没去关它。 | That night it played over and over, and neither of them turned it off.
fade out 1s
call NextLevel

== GiveBack
[give] he: 修好了！你听，指针在走。 | Fixed! Listen, the needle's going.
[silent] narrator: 指针嗒嗒地走，可盒子没有唱。 | The needle ticks away, but the box doesn't sing.
goto GiveUp

== GiveUp
hide Kitchen/Dirver/TouchArea
hide JiePaiQi/Piano/TouchArea
set IsSuccess = false
call SaveDataFromGameControl
[someday] she: 改天吧。 | Some other day.
[shelved] narrator: 八音盒回到了架子上，还是不响。后来谁也没再提起它。 | The music box goes back on the shelf, still silent. Neither of them mentions it again.
fade out 1s
call NextLevel
