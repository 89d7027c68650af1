// Level 2-9: he is abroad for a season. Her corner of the flat three times, five days and some
// hours apart: touch everything she has left out, and in the first two, her clock, to call at
// her hour and not his. The answers on the menu are his own convenience.
var IsSuccess = false

== Start
call LocalazationHandle
music chapter2/two-clocks 1s
fade in 1s
[abroad] narrator: 他被派去国外，要待一整季。 | He's been sent abroad for a whole season.
[hours] narrator: 她这边是下午两点半，他那边已经是后半夜。 | It's half past two in the afternoon where she is. Where he is, it's the small hours.
[guess] think: 她一天是怎么过的，我只能从这些东西里猜。 | How her day goes, I can only guess from the things around her.
[look] narrator: 看看她身边的每一样东西，也看看她的钟。 | Look at each thing around her, and look at her clock.
call OnForeSayDone

== MenuBlock1
[now1] think: ……现在给她打个电话？ | ...Call her now?
menu
  [busy1] 等我忙完再打。 | I'll call when I'm done with work. -> Later
  [text1] 发条消息就好。 | A message will do. -> Later

== MenuBlock2
[late2] think: 这么晚了，她应该睡了吧。 | It's so late. She must be asleep.
menu
  [tomorrow2] 明天再打吧。 | I'll call tomorrow. -> Later
  [text2] 发个晚安。 | Just send good night. -> Later

== MenuBlock3
[weekend3] think: 周末了，她那边下雪了。 | It's the weekend. It's snowing where she is.
menu
  [sleep3] 睡个懒觉，晚点再打。 | Sleep in, call later. -> Later

== Mugs
[mugs] narrator: 两个杯子。一个有茶，一个空着，等人回来。 | Two mugs. One with tea, one empty, waiting for someone to come home.
call TalkDone

== Postcard
[postcard] narrator: 他寄的明信片。她翻过来，看了第三遍。 | The postcard he sent. She turns it over and reads it for the third time.
call TalkDone

== Calendar
[calendar] narrator: 日历上的叉一天比一天多。圈起来的那天，还很远。 | More crosses on the calendar every day. The circled day is still a long way off.
call TalkDone

== Dishes
[dishes] narrator: 一个人的碗，一个人洗。 | One person's dishes, washed by one person.
call TalkDone

== Phone
[phone] narrator: 手机扣在桌上。屏幕一亮，她就会醒。 | Her phone lies face down. If the screen lights up, she'll wake.
call TalkDone

== Coat
[coat] narrator: 他的大衣还挂在那儿。她说挂着，家里就像有人。 | His coat still hangs there. She says with it up, the flat feels less empty.
call TalkDone

== Frost
[frost] narrator: 窗上结了霜花。她用手指画了两个小人。 | Frost flowers on the window. She's drawn two little people in them with her finger.
call TalkDone

== Scarf
[scarf] narrator: 他的围巾，她围着。太长了，绕了三圈。 | His scarf, and she's wearing it. It's too long; she's wound it round three times.
call TalkDone

== Photo
[photo] narrator: 照片里两个人在雪地里。那是去年冬天。 | Two people in the snow in the photo. That was last winter.
call TalkDone

// Her clock, in the afternoon: he stays up for her hour.
== clock1
[halftwo] think: 她那边两点半，午休刚结束。现在打正好。 | Half two where she is; she's just back from lunch. Now's the time.
[alarm] narrator: 他定了个半夜的闹钟。电话那头，她笑出了声。 | He set an alarm for the middle of the night. At the other end, she laughed out loud.
call TalkDone

// Her clock, at midnight: she is still up, waiting.
== clock2
[midnight] narrator: 零点十一分。她还没睡，在等。 | Eleven minutes past midnight. She isn't asleep. She's waiting.
[stay] he: 我在呢。睡吧，我陪你说到你睡着。 | I'm here. Go to sleep. I'll keep talking till you drop off.
call TalkDone

== SucessBlock
set IsSuccess = true
[ring] narrator: 电话响了。 | The phone rings.
[hello] she: 喂？……你那边几点了？ | Hello? ...What time is it where you are?
[yours] he: 你那边几点，我这边就几点。 | Whatever time it is where you are.
call NextLevel

// He calls when it suits him: she is asleep, and in the morning there is only a row of dots.
== Later
set IsSuccess = false
call AllBlackFadeIn
hide Captions 1s
[suits] narrator: 他忙完的时候，她那边已经睡了。 | By the time he's done, she's asleep.
[dots] narrator: 第二天早上，她只回了一串“……”。 | In the morning, all she sends back is "......".
wait 1s
call NextLevel
