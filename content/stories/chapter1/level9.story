// Level 9: his flat, his blue mug in pieces. She sits braced for the row they had over her
// exhibition; the answers are kind, but the gesture is to pick the pieces up first.
var IsSucess = false

== Start
call LocalazationHandle
music chapter1/flat 1s
fade in 1.5s
[crash] narrator: 哐当一声。书架上那只蓝杯子掉在了地上。 | A crash. The blue mug has come off the shelf.
[sorry] she: 对不起……我不是故意的。 | I'm sorry... I didn't mean to.
[painted] narrator: 是她画给他的那只，杯子上画着他翘起来的头发。 | The one she painted for him, with his cowlick on it.
[braced] narrator: 她抱紧了靠垫，像上次吵架前那样，等着。 | She hugs the cushion tight, the way she did before the last row, and waits.
call IsReadyBeClicked
menu
  [fine] 没事没事。 | It's fine, it's fine. -> Fine
  [hurt] 你没受伤吧？ | Are you hurt? -> Hurt

== Success
clear
set IsSucess = true
[kneel] narrator: 他蹲下来，一片一片地捡。她也站起来，一起捡。 | He crouches and picks up the pieces, one by one. She gets up and helps.
call AllCrashDisappear
sprite Flat/Him chapter1/flat/him-smile
[another] she: 我再给你画一个。 | I'll paint you another one.
[uglier] she: 画得更丑。 | Uglier.
[deal] he: 说好了，要一模一样的丑。 | Deal. Exactly as ugly.
goto End

== Fine
call OnMenuBeClicked
[fine-she] she: ……真的没事？ | ...Really?
goto Herself

== Hurt
call OnMenuBeClicked
[hurt-she] she: 没有……我没事。 | No... I'm fine.
goto Herself

// He answered; the pieces stay on the floor a beat too long, and she picks them up herself.
== Herself
wait 1s
hide Flat/SitGirl 2s
call AllCrashDisappear
[herself] narrator: 她自己蹲下去捡，被碎片划了一下。 | She crouches to pick them up herself, and a piece nicks her finger.
[plaster] narrator: 一个很小的创可贴。没什么大不了的。 | A very small plaster. Nothing, really.
goto End

== End
call SaveDataFromGameControl
wait 1s
fade out 1s
call NextLevel
