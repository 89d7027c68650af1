// Chapter 2, ending 3: three things. The line down the middle of the flat, his suitcase and the
// chalk are taken away one by one, until the screen goes dark and her voice asks. It's she who
// asks, and he says yes before she has finished.

== Start
call LocalazationHandle
music chapter2/ending-three-things 2s
fade in 0.5s
[night] narrator: 那天晚上，屋里少了三样东西。 | That night, three things went from the room.
call OnForeSayDone

== Talk
[ask] she: 那……我们结婚吧？ | So... shall we get married?
[yes] he: 好。 | Yes.
[fast] narrator: 他答得太快，她的话音还没落。 | He answers so fast that her words are still in the air.
[laugh] she: ……我还没说完呢。 | ...I hadn't finished.
[know] he: 我知道。好。 | I know. Yes.
wait 1s
fade out 2s
call NextLevel
