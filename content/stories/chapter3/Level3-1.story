// Chapter 3 opens on a Saturday morning in their own flat, their third anniversary. He plays
// the matching game on his phone; she, at the door, tells him the day, one line for each of his
// swaps. Then her forgotten phone buzzes under the cat's cushion. Whatever he does with the
// call, the caller hangs up and three messages come in. The gesture is her phone's lock,
// pressed while it rings: then the morning ends there, and the evening comes.
var IsAsked = false

== Start
call LocalazationHandle
music chapter3/morning-game 1s
fade in 0.5s
[saturday] narrator: 星期六早上。他们自己的家，第三个年头。 | Saturday morning. Their own flat, the third year.
[level] think: 第四百一十二关。就差一步。 | Level four hundred and twelve. One move from the end.
[swap] narrator: 手指在屏幕上划一下，两块糖就换了位置。 | One stroke of his finger, and two sweets change places.
call OnForeSayDone

// Each of his swaps moves her on a line: she talks as fast as he plays.
== Talk1
[shoes] she: 我去画室了，晚上七点前回来。 | I'm off to the studio. Back before seven.
[mm1] he: 嗯嗯。 | Mm-hm.
[dumplings] she: 冰箱里有昨天的饺子，中午自己热一下。 | There are yesterday's dumplings in the fridge. Heat them up for lunch.
[mm2] he: 嗯嗯。 | Mm-hm.
[litter] she: 猫砂该换了。阳台上的衣服，记得收。 | The cat's litter needs changing. And bring the washing in off the balcony.
[mm3] he: 嗯嗯。 | Mm-hm.
[box] she: 架子上那个盒子，不许碰。 | The box on the shelf. Don't touch it.
[mm4] he: 嗯……嗯？ | Mm... mm?
[lock] she: 还有你那手机。一天也好，能不能锁上，放下？ | And that phone of yours. Could you lock it and put it down? Just for one day?
[mm5] he: 嗯嗯。 | Mm-hm.
hide Room/Her 1s
[door] narrator: 门关上了。他没抬头。 | The door shuts. He doesn't look up.
call TalkDone

// Her old phone, forgotten on the cushion where the cat was sitting.
== Talk2
[buzz] narrator: 沙发垫子上，有什么东西嗡嗡地震。 | Something on the sofa cushion is buzzing.
[hers] think: 猫刚才一直坐在那儿……是她的手机。她忘带了。 | The cat's been sitting there all morning... It's her phone. She forgot it.
call TalkDone

// He puts her phone back where it lay; his own is ringing now.
== Talk3
[back] narrator: 他把她的手机放回垫子上。猫又坐了回去。 | He puts her phone back on the cushion. The cat sits down on it again.
call TalkDone

// She calls from a colleague's phone; he may ask who Lin is.
== Talk4
[ring] narrator: 他自己的手机响了。一个不认识的号码。 | His own phone rings. A number he doesn't know.
[colleague] she: 是我，借同事的手机。我手机是不是落家里了？ | It's me, on a colleague's phone. Did I leave my phone at home?
[cushion] he: 在沙发上。猫坐着呢。 | It's on the sofa. The cat's sitting on it.
[leave] she: 那就让它待着吧，别管它。 | Then let it be. Don't mind it.
menu
  [ask] 小林是谁？ | Who's Lin? -> Ask
  [fine] 好。路上小心。 | OK. Take care. -> NotAsked

== Ask
set IsAsked = true
[looked] she: ……小林？你看我手机了？ | ...Lin? You looked at my phone?
[lit] he: 它自己亮的。 | It lit up by itself.
[tonight] she: 小林的事，晚上告诉你。 | About Lin, I'll tell you tonight.
goto Day

== NotAsked
set IsAsked = false
[bye] she: 嗯。晚上见。 | Mm. See you tonight.
goto Day

== Day
call TalkDone
[long] narrator: 一整天，一个人，一屋子她的东西。 | A whole day, on his own, in a flat full of her things.
call SaveDataFromGameControl
wait 0.5s
fade out 1s
call NextLevel
