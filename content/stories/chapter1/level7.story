// Level 7: her room, the day of her exhibition opening, which he forgot. The button answers
// back and starts it over, louder; the gesture is to say nothing at all until she calms.
var IsSucess = false
var Round = 0

== Start
music chapter1/argument 1s
fade in 1.5s
[day] she: 你知道今天是什么日子吗？ | Do you know what day it is?
[forgot] think: ……她的画展。今天开幕。我忘得一干二净。 | ...Her exhibition. It opened today. It went clean out of my head.
[waited] she: 我在门口等了你一个下午。那幅画，我最后都没挂上去。 | I waited at the door all afternoon. In the end I didn't even hang that painting.
[excuse] think: 我现在说什么，听起来都会像借口。 | Whatever I say now will sound like an excuse.
show Talk/AnswerBack 0.3s
call StartTalk

== meet
set Round += 1
if Round == 1
  [again] she: 又来了！每次都是我没说清楚？ | Here we go again! So it's always me who wasn't clear?
else
  [once-more] she: 你再说一句试试。 | Go on. Say one more thing.
end

== Fail1
hide Talk/AnswerBack 0.3s
[go] she: ……你走吧。 | ...Just go.
[door] narrator: 门在他身后轻轻关上了。比摔门还难受。 | The door closes softly behind him. It's worse than a slam.
goto End

== Success
hide Talk/AnswerBack 0.5s
set IsSucess = true
[quiet] narrator: 他什么都没再说。过了很久，她的肩膀慢慢放松了下来。 | He says nothing more. After a long while, her shoulders come down.

== EndBlock
[kettle] she: ……水开了。 | ...The kettle's boiled.
[sorry] he: 对不起。下一次画展，我第一个到。 | I'm sorry. At the next exhibition, I'll be the first one there.
[deal] she: 说好了。那幅画，明天你帮我挂。 | Deal. And tomorrow you help me hang that painting.
goto End

== End
call SaveDataFromGameControl
wait 1s
fade out 1s
call NextLevel
