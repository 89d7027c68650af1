// Level 2-5: the duet. The piano stands where the TV was. She plays the spring tune and he joins
// in with one note, four times, where she leaves him room. The gesture: touch the screen on his
// notes. A miss stops the music and she laughs; every third miss is a lesson, and the lessons
// grow: her hands, then a demonstration, then a light on each of his notes, then her counting.
// There is no way to fail: patience is hers this time.

var Lessons = 0

== Start
call LocalazationHandle
music stop 1s
fade in 1.5s
[tv] narrator: 电视搬走了。原来放电视的那面墙前，现在是一架旧立式钢琴。 | The TV has gone. Against the wall where it stood there is now an old upright piano.
[bench] she: 坐过来。琴凳够两个人坐。 | Come and sit. The bench is big enough for two.
[cant] he: 我不会弹琴。一个音都不会。 | I can't play. Not a single note.
[one] she: 就一个音。 | Just one note.
call OnForeSayDone

== Talk1
[tune] she: 我弹那首歌，就是春天那首。 | I'll play that song. The one from the spring.
[room] she: 我会在四个地方停下来等你：拖长一个音，或者空一拍。你听见我在等，就按下去。 | Four times I'll stop and wait for you: a long held note, or a beat left empty. When you hear me waiting, press.
[how] think: 她在等的时候，碰一下屏幕。就一下。 | When she's waiting, touch the screen. Once.
[ready] she: 准备好了就碰一下，我就开始。 | Touch when you're ready and I'll start.
call MusicStart

== FailTalk1
if Lessons == 0
  [laugh] she: 哈哈，不对不对。再来。 | Ha, no, not there. Again.
else
  [again] she: 差一点。我们从头来。 | Nearly. From the top.
end
[ready2] think: 准备好了，就碰一下屏幕。 | Touch the screen when you're ready.
call MusicStart

== FailTalk2
set Lessons += 1
if Lessons == 1
  [hands] she: 看我的手。 | Watch my hands.
  [hold] she: 我的手停在琴键上不动的时候，那个空当是留给你的。 | When my hand stays still on a key, that gap is yours.
  [ready3] think: 准备好了，就碰一下屏幕。 | Touch the screen when you're ready.
  call MusicStart
else if Lessons == 2
  [show] she: 要不，我先替你弹一遍？你听听你的音在哪儿。 | Or shall I play your part for you once? Listen to where your note goes.
  menu
    [listen] 你弹给我听。 | Play it for me. -> Demonstration
    [try] 我自己再试试。 | Let me try again myself. -> TryAgain
else if Lessons == 3
  [light] she: 我给你打个灯。灯一闪，就是你。 | I'll give you a light. When it flashes, that's you.
  [ready4] think: 灯一闪，就碰一下屏幕。 | When the light flashes, touch the screen.
  call MusicStart
else if Lessons == 5
  [count] she: 好，我给你数拍子：三、二、一，然后你。 | All right, I'll count you in: three, two, one, then you.
  [ready5] think: 数到一之后，下一拍就是我的。 | After "one", the next beat is mine.
  call MusicStart
else
  [patient] she: 不急。今天晚上我们什么事都没有。 | No hurry. We've got nothing else on tonight.
  menu
    [listen2] 再弹一遍给我听。 | Play it for me once more. -> Demonstration
    [try2] 再来一次。 | One more go. -> TryAgain
end

== Demonstration
[mine] she: 你听好，我弹你的那个音。 | Listen now, I'll play your note too.
call AutoPlay

== TryAgain
[go] she: 好。 | OK.
call MusicStart

== FailTalk3
[heard] she: 听见了吗？就在我停下的地方。 | Did you hear? Right where I stop.
[yours] she: 现在轮到你了。 | Now it's your turn.
[ready6] think: 准备好了，就碰一下屏幕。 | Touch the screen when you're ready.
call MusicStart

== SucessBlock
[kiss] narrator: 最后一个音还没停，她已经转过头来亲了他一下。 | His last note is still ringing when she turns and kisses him.
[both] narrator: 另一双手落在琴键上，那首歌第一次完整了。 | Another pair of hands comes down on the keys, and the song is whole for the first time.
[wrong] he: 我是不是弹错了好几次？ | Didn't I get it wrong a few times?
[right] she: 最后一次对了就行。 | The last time was right. That's what counts.
wait 2s
fade out 1.5s
call NextLevel
