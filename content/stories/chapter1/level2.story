// Level 2: late at night, his phone. She writes about her bad day; his menus offer reasonable
// replies. What counts is looking at her page before choosing a film.

== Start
call LocalazationHandle
music chapter1/phone 1s
fade in 1.5s
[late] narrator: 深夜十一点，雨下个不停。他的手机亮了。 | Eleven at night, and the rain won't stop. His phone lights up.
[still-up] think: 她这么晚还没睡…… | She's still up this late...
[posting] think: 她最近好像发了不少动态。 | She's been posting a lot lately.
call IsReadyBeClicked
call OnForeSayDone

// Her message has arrived; the chat shows it, and nothing more happens here.
== WaittingAnswer
wait 0.1s

== Answer1
call AnswerHandle1

== Answer2
call AnswerHandle2

== Answer3
call AnswerHandle3

== Answer4
call AnswerHandle4

== EndBlock
call SaveDataFromGameControl
[facedown] narrator: 他把手机扣在枕边，听了一会儿雨。 | He puts the phone face down by his pillow and listens to the rain for a while.
wait 1s
fade out 1s
call NextLevel
