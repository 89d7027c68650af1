// Chapter 2, ending 1: the room. The story broke off somewhere in their first year together,
// and the flat is shown as it was and as it is. If it broke on the first evening, the room is
// the one they barely moved into, and her voice comes back once, anonymously, on the radio's
// late-night show. If it broke later, the room is the one they made: with the radio if the
// piano never came home, with the piano if it did. Nobody is to blame; the last line is his.

var IsPiano = false
speaker radio mustard: 收音机 | Radio

== Start
call LocalazationHandle
music chapter2/ending-room 2s
fade in 2s
[later] narrator: 后来。 | Later.
call OnForeSayDone

// The first break: the first month, one sofa with a person at each end.
== BreakFrist
[boxes] narrator: 箱子最后也没拆完。一半又封上了胶带，搬了出去。 | The boxes never did all get unpacked. Half of them were taped shut again and carried out.
[month] narrator: 那张沙发，两个人各坐一头，坐了不到一个月。 | The sofa, one of them at each end, lasted less than a month.
[fault] think: 说不上是谁的错。只是谁都没有先转过身来。 | It wasn't anyone's fault, exactly. Just that neither of them turned round first.
call TalkDone

== BreakFrist2
[switch] narrator: 他打开了她留下的收音机。深夜的点歌节目，有个女孩打进电话，没有说名字。 | He switches on the radio she left behind. On the late-night request show a girl has called in; she doesn't give her name.
[caller] radio: 我以前住的地方有一张很旧的沙发……我想点一首歌，给坐在另一头的那个人。 | Where I used to live there was a very old sofa... I'd like to request a song for the person at the other end of it.
[listen] narrator: 他把声音调大了一点。这一次，他把整首歌听完了。 | He turns it up a little. This time he listens to the whole song.
[night] he: ……晚安。 | ...Goodnight.
call TalkDone

// A later break: the room they made, with the radio or with the piano.
== BreakAfter
[filled] narrator: 这间屋子，后来被他们一点一点住满了。 | Bit by bit, they filled this room.
if IsPiano
[piano] narrator: 那架从琴行推回来的旧钢琴，占掉了放电视的地方。 | The old piano they wheeled home from the music shop took the TV's place.
else
[radio] narrator: 窗台上的收音机，每天晚上都开着同一个台。 | The radio on the windowsill was on the same station every night.
end
[fewer] narrator: 可是日子过着过着，话就少了。谁也没有做错什么。 | But as the days went by, they said less and less. Neither of them did anything wrong.
[tired] she: 我们……是不是都太累了？ | Are we... both just too tired?
[yes] he: 嗯。 | Yeah.
call TalkDone

== BreakAfter2
if IsPiano
[sheet] narrator: 钢琴上盖了一块布。猫倒是很喜欢，天天睡在上面。 | There's a dust sheet over the piano now. The cat likes it; it sleeps up there every day.
else
[left] narrator: 她走的时候，把收音机留下了。 | When she left, she left the radio behind.
end
[keys] narrator: 门边的挂钩上，原来挂着两把钥匙。 | The hook by the door used to hold two keys.
[dial] narrator: 他一个人坐了很久，然后打开收音机，拧到她常听的那个台。 | He sits alone for a long time. Then he switches on the radio and turns the dial to her station.
[traffic] he: ……今天也堵车吗？ | ...Is the traffic bad today, too?
call TalkDone

== EndBlock
wait 1s
fade out 2s
call NextLevel
