// Level 8: weeks later, the same complaint, word for word. He can text his reasonable answers
// again; the gesture is to go to her: drag him along the pavement to her side.
var IsSuccess = false

== Start
call LocalazationHandle
music chapter1/listening 1s
fade in 1.5s
[weeks] narrator: 几个星期后的傍晚。他在楼下，她在城市的另一头。 | An evening, weeks later. He is outside his building; she is on the other side of the city.
[again] think: 又是她上司……这些话，上次好像也说过。 | Her boss again... She said all this last time too.
[far] think: 隔着一座城，打字好像总差了点什么。 | A whole city apart, typing always seems to miss something.
show Talk 0.5s
call OnForeSayDone

// Her message has arrived; the chat shows it.
== WaittingAnswer
wait 0.1s

== Answer1
call OnMenuBeClicked
call AnswerHandle1

== Answer2
call OnMenuBeClicked
call AnswerHandle2

== Answer3
call AnswerHandle3

== Answer4
call AnswerHandle4

== Success
set IsSuccess = true
music chapter1/listening_toy 1.5s
wait 1.5s
[talking] narrator: 她说了很久很久。他一直在听。 | She talks for a long, long time. He listens all the way through.
[came] she: ……你怎么跑过来了？ | ...Why did you come all the way over?
[here] he: 你说话的时候，我想在旁边。 | When you're talking, I want to be right here.
goto End

== Fail
wait 1.5s
[dots] narrator: 屏幕那头，再也没有新消息。 | On the other end of the screen, no more messages come.
goto End

== End
call SaveDataFromGameControl
wait 1s
fade out 1s
call NextLevel
