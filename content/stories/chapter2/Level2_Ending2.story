// Chapter 2, ending 2: the platform. Years later, in snow, each waiting for a different train.
// They recognise each other and talk the way polite people do. The chain round her neck has
// nothing on it any more; he notices, and doesn't ask.

speaker voice mustard: 广播 | Announcement

== Start
call LocalazationHandle
music chapter2/ending-platform 2s
fade in 0.5s
call OnForeSayDone

== talk1
[years] narrator: 很多年以后。一个下雪的站台。 | Many years later. A station platform in the snow.
[late] voice: 开往北边的列车，晚点二十分钟。 | The northbound train is running twenty minutes late.
call TalkDone

== talk2
[snow] she: ……这么大的雪。 | ...All this snow.
[south] narrator: 她等的是往南的那班。围巾下面，一条很细的链子，上面什么也没挂。 | She is waiting for the southbound one. Under her scarf, a very thin chain with nothing on it.
call TalkDone

== talk3
[long] he: ……好久不见。 | ...It's been a long time.
[well] she: 好久不见。你还好吗？ | It has. Are you well?
[fine] he: 挺好的。你呢？ | Fine. You?
[too] she: 也挺好。 | Fine, too.
[chain] narrator: 他看见了那条链子。他没有问。 | He sees the chain. He doesn't ask.
[trains] narrator: 两班车一前一后进站。他们礼貌地点了点头，像两个很久以前认识的人。 | The two trains pull in, one after the other. They nod politely, like two people who knew each other a long time ago.
call TalkDone

== EndBlock
wait 1s
fade out 2s
call NextLevel
