// Level 2-8: the Ferris wheel, dusk to dark. Two talks at its foot, a touch on the wheel to
// ride it, and a last talk in the cabin. The gesture: touch her hand, resting on the bench
// between them, before the ride runs out. Talking about the view instead (IsTalked) ends in
// two polite people (ending 2); saying nothing ends in the dark at the top (ending 1).

var IsSuccess = false
var IsTalked = false

== Start
call LocalazationHandle
music chapter2/wheel 1s
fade in 0.5s
call OnForeSayDone

== talk1
[here] narrator: 车晚点还就晚点还吧。他们走到了摩天轮下面。 | The car will just have to go back late. They walk to the foot of the wheel.
[high] she: 好高啊。小时候我不敢坐。 | It's so high. I was too scared to ride it when I was little.
call SunSet
[now] he: 现在呢？ | And now?
[sun] narrator: 太阳落到了楼后面。摩天轮上的灯一圈一圈亮起来。 | The sun drops behind the buildings. The wheel's lights come on, ring by ring.
[touch] think: 那座摩天轮就在眼前。碰一下它，就上去。 | The wheel is right there. Touch it, and we'll go up.
call TalkDone

== talk2
[tickets] narrator: 最后两张票。工作人员替他们关上了舱门。 | The last two tickets. The attendant shuts the cabin door behind them.
[minutes] she: 转一圈要多久？ | How long does it take to go round?
[two] he: 两分钟吧。 | Two minutes, I think.
call TalkDone

== talk3
[up] narrator: 舱慢慢往上升。城市沉了下去，一盏灯接一盏灯地亮了。 | The cabin climbs slowly. The city sinks away below, lighting up lamp by lamp.
[bench] think: 她的手就放在我们中间的长椅上。离我一根手指那么远。 | Her hand is resting on the bench between us. A finger's width from mine.
call TalkDone

== Menu
menu
  [pretty] 好美。 | So pretty. -> Pretty
  [home] 你看，那边是我们家。 | Look, that's our building over there. -> Home

== Pretty
set IsTalked = true
[yes] she: 嗯，好美。 | Mm. So pretty.
[still] think: 她的手还在那里。 | Her hand is still there.

== Home
set IsTalked = true
[where] she: 哪儿？……哦，那个没亮灯的。 | Where? ...Oh, the one with no lights on.
[still2] think: 她的手还在那里。 | Her hand is still there.

== SucessBlock
clear
set IsSuccess = true
call OnGameDone
[turn] narrator: 她没有看他，只是把手翻了过来。 | She doesn't look at him; she just turns her hand over.
[box] narrator: 他从口袋里摸出一个小盒子。一条细细的链子，坠着一颗小小的琴键。 | He takes a little box out of his pocket. A thin chain, with a tiny piano key hanging from it.
[since] he: 买钢琴那天就想给你了。 | I've wanted to give you this since the day we bought the piano.
[wear] she: ……帮我戴上。 | ...Put it on for me.
[top] narrator: 他们在最高的地方，谁都没再看窗外。 | They are at the very top, and neither of them looks out of the window again.
fade out 1.5s
call NextLevel

== FailBlock2
call OnGameDone
if IsTalked
  call MyColorFadeOut AllBlack 1.5
  call Breakup
  [nice] narrator: 一路往下，他们聊天气，聊房租，聊楼下新开的店。 | All the way down they talk about the weather, the rent, the new shop downstairs.
  [polite] narrator: 下来的时候，他替她扶着门。像两个很客气的人。 | At the bottom he holds the door for her. Like two very polite people.
else
  [dark] narrator: 在最高的地方，天彻底黑了。 | At the very top, it goes fully dark.
  [never] narrator: 那句话，谁都没有说出口。 | Neither of them ever says it.
end
call NextLevel
