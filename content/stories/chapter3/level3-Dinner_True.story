// Chapter 3, the true evening. He locked her phone this morning and never read a word; now it is
// dark, the fairy lights she hung are dead, and they eat hot pot by one candle. She tells him who
// Lin is and gives him her present with the lid still closed. He notices her bare neck, and the
// cat brings the necklace out from under the table. Then, in the dark, her question: if someone
// wrote their story down, what would they call them?

var Option = 0

== Start
call LocalazationHandle
music chapter3/true-dinner 2s
fade in 1s
[evening] narrator: 那天晚上，阳台上。 | That evening, on the balcony.
[lights] she: 灯没修好。我本来想让你修的。 | The lights aren't fixed. I wanted you to fix them.
[candle] he: 那就点蜡烛吧。 | Candles, then.
[lin] she: 早上那个电话……是小林。 | The call this morning... that was Lin.
[jeweller] she: 她是修首饰的。我那条项链的扣子坏了，请她帮我修好了。 | She mends jewellery. The clasp on my necklace broke, and she fixed it for me.
[surprise] she: 本来是给你的惊喜。她一打电话，差点全露馅。 | It was supposed to surprise you. One phone call and it nearly all came out.
[didnt] he: 我没接。也没看。 | I didn't answer. I didn't look, either.
[knew] she: 我知道。 | I know.
show Balcony/Theatre 0.5s
[present] she: 还有这个，给你的。先别打开，吃完饭再看。 | And this is for you. Don't open it yet. After dinner.
[box] think: 一个纸做的盒子，像一座小小的剧场。盖子合着，系着丝带。 | A box made of paper, like a tiny theatre. The lid is closed, tied with a ribbon.
[neck] think: 烛光里，她的脖子上空空的。 | In the candlelight, her neck is bare.
[where] he: 你的项链呢？ | Where's your necklace?
[huh] she: 咦？……挂灯的时候还戴着的…… | Huh? ...I had it on when I hung the lights...
hide Balcony/CatUnder 0.3s
show Balcony/CatBring 0.5s
[thief] narrator: 猫从桌子底下钻出来，嘴里叼着一样亮晶晶的东西。 | The cat comes out from under the table with something glinting in its mouth.
[you] she: ……你这个小偷。 | ...You little thief.
[let-me] he: 我来。 | Let me.
hide Balcony/CatBring 0.3s
show Balcony/Necklace 0.5s
[key] narrator: 他替她扣上。一枚小小的琴键，回到了它的位置。 | He fastens it for her. A little piano key, back where it belongs.
music stop 4s
call OnForeSayDone

== Say
[thanks] she: 今天……谢谢你。 | Today... thank you.
[what-for] he: 谢什么？ | What for?
[just] she: 就是谢谢。 | Just, thank you.
call OnSayDone

// Only asked the first time: a returning player's old answer is taken without it.
== Option
[question] she: 要是有人把我们的故事写下来，会怎么称呼我们？ | If someone wrote our story down, what would they call us?
menu
  [he-she] 他和她 | He and She -> Answer1
  [you-me] 你和我 | You and me -> Answer2
  [names] 写下两个名字 | Write two names -> Answer3

== Answer1
set Option = 1
do SetText
call Option1

== Answer2
set Option = 2
do SetText
call Option2

== Answer3
set Option = 3
do SetText
call Option3

// Whose story the last line of the display says it is.
== SetText
if Option == 1
  call Display/Text3.SetKey TrueDinner.StoryHeShe
else if Option == 2
  call Display/Text3.SetKey TrueDinner.StoryYouMe
else
  call Display/Text3.SetKey TrueDinner.StoryNames
end
