// Level 2-10: the flat a week after he came back from abroad, a line down the middle of the
// room. The gesture: drag the line to look at each side in turn, and touch every thing on it.
// Answering her question with the hard word starts the break-up instead, and the game resists.

var IsSuccess = false

== Start
call LocalazationHandle
music chapter2/split-flat 1s
fade in 0.5s
call BlackFade
wait 1.5s
[back] narrator: 他出差回来一个星期了。箱子还立在门口，没打开。 | He's been back from abroad a week. His suitcase still stands by the door, unopened.
[polite] narrator: 这一个星期，两个人说话都很客气。 | All week they've been very polite with each other.
[line] think: 屋子中间好像多了一条线。线这边是我的，那边是她的。 | It's as if a line has appeared down the middle of the room. This side's mine; that side's hers.
[untouched] she: 你那边的东西，我都没碰过。 | I haven't touched anything on your side.
[move] narrator: 把那条线挪一挪，才看得见对方那边都有什么。 | Move the line, and you can see what's on the other side.
[talk] she: 我们……谈谈吧？ | Can we... talk?
call OnForeSayDone

// The first question, back on offer after every thing he looks at.
== MenuBlock_start
menu
  [look] 等等，我先看看。 | Wait. Let me look first. -> LookFirst
  [hard] 有什么好谈的。 | What's there to talk about? -> HardWord

== LookFirst
[round] think: 我没有回答，先把屋子看了一圈。 | I don't answer. I look round the room first.

== HardWord
call StartBreakUpLine

// His things.
== tv
[tv] think: 电视。她说声音太大，我调小了，后来一直没调回去。 | The TV. She said it was too loud, so I turned it down, and never turned it back up.
call TalkDone

== mug
[mug] think: 这个丑杯子。蓝的那个碎了以后，她照着画了一个更丑的。 | This ugly mug. After the blue one broke, she painted me an uglier one.
call TalkDone

== suitcase
[suitcase] think: 箱子还锁着。好像随时还要走似的。 | The suitcase is still locked, as if I might be off again any minute.
call TalkDone

// Hers.
== piano
[piano] she: 你不在的时候，我每天都弹。弹来弹去都是那一首。 | While you were away I played every day. Always the same tune.
call TalkDone

== radio
[radio] narrator: 她的收音机，调在他以前常听的那个台。 | Her radio is tuned to the station he used to listen to.
call TalkDone

== music-box
[box] narrator: 八音盒在他的架子上。是她放过去的，盖子一直开着。 | The music box is on his shelf. She put it there, and left the lid open.
call TalkDone

// Both calendars: one touch is both.
== calendar
[days] narrator: 两本日历，数的是同一些日子。他划掉一天，她画一颗心。 | Two calendars counting the same days. He crossed each one off; she drew a heart on each.
[ring] think: 回来的那天，我们俩都圈了。 | The day I came back, we both ringed it.
call TalkDone

== SucessBlock
music chapter2/split-flat-together 2s
[saw] she: 你终于看见了。 | You finally saw it.
[relief] narrator: 她哭了。是憋了很久、终于松下来的那种哭。 | She's crying: the kind that comes when something held in for a long time lets go.
set IsSuccess = true
[unpack] he: 我去把箱子打开。 | I'll go and unpack the suitcase.
wait 1s
fade out 1s
call NextLevel

// The break-up. Every menu has one answer, the hard one; each answer's block lets the level go on.
== TakeAnswer
call MenuCalBack

== MenuBlock1
[what] she: ……你说什么？ | ...What did you say?
menu
  [split] 那就分开吧。 | Then let's split up. -> TakeAnswer

== MenuBlock2
call SetAllFakeOptionFade
[quiet] narrator: 屋子里一下子安静了。连雪的声音都听得见。 | The room goes quiet all at once. You can hear the snow.
menu
  [mean] 我是认真的。 | I mean it. -> TakeAnswer

== MenuBlock3
[because] she: 就因为我那天没去接你？ | Because I didn't come to meet you that day?
menu
  [notone] 不是因为哪一件事。 | It's not any one thing. -> TakeAnswer

== MenuBlock4
[then] she: 那是因为什么？ | Then what is it?
menu
  [tired] 我们都累了。 | We're both tired. -> TakeAnswer

== MenuBlock5
[lookme] she: 你看着我说。 | Look at me and say it.
menu
  [better] 分开对我们都好。 | It's better for us both. -> TakeAnswer

== MenuBlock6
[sayit] she: 你说啊。 | Go on, say it.
menu
  [split2] 那就分开吧。 | Then let's split up. -> TakeAnswer

// The heart is back where it belongs, and the answer still waits under her question.
== MenuCalBack6
[dragged] think: 心里有样东西，被硬拽了回来。 | Something inside me has been dragged back into place.

== MenuBlock7
[fine] she: ……好。 | ...All right.
menu
  [things] 东西我明天来搬。 | I'll come for my things tomorrow. -> TakeAnswer

== MenuBlock8
[piano2] she: 钢琴你要吗？ | Do you want the piano?
menu
  [keep] 留给你吧。 | You keep it. -> TakeAnswer

== MenuBlock9
[cat] she: 猫呢？ | And the cat?
menu
  [likes] 它一直更喜欢你。 | It always liked you better. -> TakeAnswer

== MenuBlock10
[mug2] she: 那个杯子呢？ | What about the mug?
menu
  [ugly] 丑的那个，我带走。 | The ugly one. I'll take it. -> TakeAnswer

== MenuBlock11
[bye] she: 那……再见。 | Well... goodbye.
menu
  [bye2] 再见。 | Goodbye. -> TakeAnswer

== FailBlock
set IsSuccess = false
[door] narrator: 门关上了。 | The door closes.
[chalk] narrator: 那条线还在地上，谁也没去擦。 | The line is still on the floor. Nobody wipes it away.
wait 1s
fade out 1s
call NextLevel
