// Chapter 3's dinner on the balcony. A dark while the pot simmers down; then the talk knows the
// day he had, she tells him who Lin is, and asks whether he read her messages this morning.
var IsDoubtBefore = true

== Start
call LocalazationHandle
music chapter3/lamplit-waltz 1s
fade in 1s
[balcony] narrator: 阳台的小桌子，灯串亮着，火锅咕嘟咕嘟。 | The little table on the balcony, the fairy lights on, the hot pot bubbling.
[plate] narrator: 猫也有自己的小碟子。 | The cat has its own little plate too.
[cheers] she: 三周年快乐。 | Happy third anniversary.
[cheers2] he: 三周年快乐。 | Happy third anniversary.
call OnForeSayDone

== End
hide AllBlack 1.5s
[later] narrator: 锅里的汤少了一半。 | The pot is half empty.
if IsDoubtBefore
  [box] she: 你今天挺忙的吧？架子上的盒子，有人动过了。 | Busy day, was it? Somebody's been at the box on the shelf.
  [look] he: 我……就看了一眼。 | I... only had a look.
else
  [good] she: 你今天还挺乖的。 | You were good today.
end
[lin] she: 小林是首饰店的师傅。项链的扣子坏了，我拿去请她修的。 | Lin's the jeweller. The clasp on my necklace broke, and I took it to her to mend.
[surprise] she: 本来是给你的惊喜。 | It was supposed to surprise you.
[messages] she: 早上我手机上那几条消息……你看了吗？ | Those messages on my phone this morning... did you read them?
menu
  [own] 看了。对不起。 | I did. I'm sorry. -> OwnUp
  [no] 没有。 | No. -> SayNo

== OwnUp
[smile] narrator: 她笑了。 | She smiles.
[again] she: 那我们重来一次那个早上？ | Then shall we do that morning again?
wait 0.5s
fade out 1s
call ToRedo

== SayNo
[nod] narrator: 她点点头，给他夹了一块肉。很暖，也有一点小心。 | She nods and puts a piece of meat in his bowl. It's warm, and a little careful.
wait 0.5s
fade out 1s
call ToEnding
