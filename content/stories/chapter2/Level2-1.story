// Level 2-1: the first evening in their flat. She talks to her radio, he to his TV, a whole
// sofa apart. The gesture: tap her, then bring him along the sofa to her side. Answering the
// menu instead keeps him with the match, and the chapter breaks off here.

== Start
call LocalazationHandle
music chapter2/first-flat 1s
fade in 0.5s
call BlackFade
wait 1s
[boxes] narrator: 搬进新家的第一个傍晚。箱子还没拆完，先当了桌子。 | The first evening in the new flat. The boxes aren't unpacked yet, so for now they're tables.
[traffic] she: ……东三环又堵了。你听，我就说吧。 | ...The ring road's jammed again. Hear that? Told you.
[match] he: 传啊！传中啊！……唉。 | Pass it! Cross it! ...Oh, come on.
[gap] think: 一张沙发，两个人，两块屏幕。中间空着的地方，还能再坐一个人。 | One sofa, two people, two screens. There's room for a third person in the gap.
[turn] narrator: 总得有一个人，先转过身来。 | Someone has to turn round first.
call OnForeSayDone

// She has been tapped: she turns, and he looks up from the match.
== SayHi
call FaceToGirl
[hm] she: 嗯？ | Hm?
[warm] he: 没事……就是，你那边好像有太阳。 | Nothing... It's just, the sun's on your side.
[far] narrator: 他的位置，离她有一整张沙发那么远。 | His seat is a whole sofa away from hers.
call SayingIsDone
menu
  [five] 比赛就剩五分钟了。 | Only five minutes of the match left. -> Stay
  [quiet] 我把电视声音调小点。 | I'll turn the TV down. -> Quieter

== Success
[up] narrator: 他没说话，伸手把收音机的声音调大了一点。 | He says nothing, and reaches over to turn her radio up a little.
[caller] narrator: 电台里，一个男人在抱怨女朋友嫌他打游戏。 | On the radio, a man is complaining that his girlfriend hates his video games.
[serves] she: 这人活该。 | Serves him right.
[agree] he: ……确实活该。 | ...He totally had it coming.
[lean] narrator: 她没回头，只是往他这边挪了一点。比赛最后几比几，谁也没去看。 | She doesn't turn round; she just shifts a little closer to him. Neither of them checks the final score.
wait 1s
fade out 1s
call NextLevel

== Quieter
[down] narrator: 电视的声音小了一格。他的眼睛还在屏幕上。 | The TV goes down a notch. His eyes stay on the screen.
goto Stay

== Stay
call OnBadEnd
[after] he: 看完这场就过来。 | I'll come over after this one.
hide Flat/RadioWaves 0.3s
[click] narrator: 收音机咔哒一声关掉了。 | The radio clicks off.
[walk] she: 我出去走走。 | I'm going for a walk.
hide Flat/Girl 1.5s
[door] narrator: 门关上的时候，电视里有人进了球。他没听清是谁。 | As the door shuts, somebody scores on the TV. He doesn't catch who.
wait 1s
fade out 1s
call BadEnd
