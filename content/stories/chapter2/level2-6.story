// Level 2-6: a year of their flat, four rooms one after another. The gesture: tap the things in
// each room and let her tell what they remember, the dull ones too; each room needs more of them
// (three, four, five, then all). Saying he can't remember one stops her telling, and the chapter
// breaks off here.
var IsSuccess = false

== Start
call LocalazationHandle
music chapter2/four-rooms 1s
fade in 0.5s
call LoadDataFromGameControl
call AllBlackFade
wait 1s
[year] narrator: 年底，她把旧日历摘下来，一页一页地翻。 | At the end of the year she takes the old calendar down and turns it, page by page.
[remember] she: 你还记得吗？这里的每一样东西都有故事。 | Do you remember? Everything in here has a story.
[touch] think: 点一样，她就讲一样。 | Point at a thing and she'll tell its story.
call OnForeSayDone

// Between memories: the way out, if he has stopped listening.
== MenuBlcok
menu
  [forgot] 这个……我想不起来了。 | This one... I can't remember it. -> Forgot

// Her birthday.
== Calender1
[bday] she: 三月十二号。你在日历上画了一个圈，还怕我看见。 | The twelfth of March. You drew a ring round it on the calendar, and worried I'd see.
call TalkDone

== Cake
[cake] she: 你烤的蛋糕，歪得像比萨斜塔。 | The cake you baked, leaning like the tower of Pisa.
[tasted] he: 味道是直的。 | It tasted straight.
call TalkDone

== Gift
[paints] she: 一盒颜料。你问了店员半个小时哪种最好。 | A box of paints. You spent half an hour asking the assistant which were best.
call TalkDone

== Balloon
[balloon] she: 气球一直飘到周末才瘪下去。 | The balloon floated till the weekend before it gave up.
call TalkDone

// The week of rain.
== phone1
[order] she: 那一周，外卖小哥都认识我们了。 | That week the delivery man got to know us by name.
call TalkDone

== Takeaway
[noodles] he: 连吃了七天的面。 | Seven days of noodles in a row.
[fine] she: 可我们一次也没吵架。 | And we didn't quarrel once.
call TalkDone

== Umbrella
[umbrella] she: 就这一把伞，谁出门谁拿。 | Just the one umbrella. Whoever went out took it.
call TalkDone

== Window
[rain] she: 雨下得好大，我们数了一晚上雨滴。 | It poured. We counted raindrops all night.
call TalkDone

== Socks
[socks] she: 你的袜子在暖气片上晾了一个礼拜，还是湿的。 | Your socks sat on the radiator for a week and were still damp.
call TalkDone

// Her first sold painting.
== Calender2
[sold] she: 这一天，我的第一幅画卖出去了。 | This was the day my first painting sold.
call TalkDone

== phone2
[buyer] she: 那个人发消息说，想买那幅山。我还以为是骗子。 | The man texted that he wanted the one of the hill. I thought it was a scam.
call TalkDone

== Painting
[mountain] she: 就是它。画的是我们去过的那座山。 | That one. The hill we used to go to.
call TalkDone

== Flowers
[flowers] she: 你下班买了花，跑了三家店。 | You bought flowers after work, three shops before you found them.
call TalkDone

== Brushes
[brushes] she: 我把笔洗得干干净净，好像明天就要开画展。 | I washed every brush clean, as if I had a show the next day.
call TalkDone

== Glasses
[toast] he: 我们用汽水干杯。 | We toasted with fizzy orange.
[cheap] she: 香槟太贵了。 | Champagne was too dear.
call TalkDone

// The night he slept at the office.
== Lamp
[lamp] she: 我给你留了灯。 | I left the lamp on for you.
call TalkDone

== Plate
[dinner] she: 饭菜热了两次，最后盖起来放着。 | I warmed dinner up twice, then covered it and left it.
call TalkDone

== Blanket
[asleep] she: 后来我在沙发上睡着了。 | Then I fell asleep on the sofa.
[sorry] he: 那天……对不起。 | That night... I'm sorry.
call TalkDone

== Clock
[two] she: 两点了。你在办公室打电话说，别等了。 | Two o'clock. You called from the office to say don't wait up.
call TalkDone

== SucessBlock
set IsSuccess = true
show LastPage 1s
[last] narrator: 日历的最后一页是空的。 | The calendar's last page is blank.
[us] narrator: 她拿起笔，在上面写了两个字：我们。 | She picks up a pen and writes one word on it: Us.
fade out 1s
call NextLevel

== Forgot
hide Rooms 1s
set IsSuccess = false
[quiet] she: ……是吗。 | ...Oh.
[stopped] narrator: 她把日历合上，没有再讲下去。 | She closes the calendar and doesn't tell any more.
fade out 1s
call NextLevel
