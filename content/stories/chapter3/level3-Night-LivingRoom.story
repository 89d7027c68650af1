// The living room by night. He fell asleep on the sofa over her gift box; now the lamps are
// on, she is home and hiding in the bathroom, and the box on the shelf is closed again. What she
// forbids is what she wants him to do.

var IsDoubtBefore = true
var IsFristTime = true
var ItemSelected = ""

== Start
call LocalazationHandle
call LoadDataFromGameControl
music chapter3/house-night 1s
fade in 0.5s
if IsFristTime
  [wake] narrator: 他醒过来的时候，天已经黑了。有人给他盖了毯子，开了灯。 | When he wakes it is already dark. Someone has put a blanket over him and turned the lamp on.
  [shut] think: 盒子又合上了。卡片也不见了。 | The box is shut again. The card is gone.
  [water] narrator: 卫生间里有水声。 | Water is running in the bathroom.
  [dont] she: 别进来！也别开冰箱！ | Don't come in! And don't open the fridge!
  if IsDoubtBefore
    [doubt] think: 她回来了。小林的事……一会儿再问吧。 | She's back. About Lin... I'll ask her later.
  end
  [so] think: 她说别开冰箱。 | She said not to open the fridge.
else
  [back] think: 客厅。灯光把沙发照成了蜂蜜的颜色。 | The living room. The lamp turns the sofa the colour of honey.
end
call OnForeSayDone

== Sofa
[blanket] think: 沙发上还留着毯子。她盖的时候，大概还顺手拍了拍。 | The blanket's still on the sofa. She probably gave it a pat when she put it over me.
call TalkDone

== TravelPicture
[night] think: 灯下看那张海边的照片，她笑得比白天还傻。 | In the lamplight her grin in the beach photo looks even sillier than it did this morning.
[coin] think: 相框后面那一块钱还在。 | The coin behind the frame is still there.
call TalkDone

== Kitchen
[pots] think: 灶台上那张"今天不许开火"不见了。换了一张："快好了。" | The "No cooking today" note on the stove is gone. A new one says: "Nearly ready."
call TalkDone

== Console
[dark] think: 屏幕黑着。上面贴了一张便利贴："桥，我帮你画好了。" | The screen is dark. There's a sticky note on it: "I drew your bridge for you."
[bridge] think: ……她什么时候会用我的编辑器了？ | ...Since when can she use my editor?
call TalkDone

== Cat_toilet
[clean] think: 还是干净的。今天的猫过得很体面。 | Still clean. The cat's had a dignified day.
call TalkDone

== Refrige
[cake] think: 最上面那层的保鲜膜拆了。是一个蛋糕，已经切掉了一块。 | The cling film on the top shelf is off. It's a cake, with one slice already cut out.
[note] think: 蛋糕盒上贴着她的字条。 | Her note is stuck to the cake box.
call TalkDone

== Note
[read] think: "先吃蛋糕。全部。" | "Eat the cake first. All of it."
[all] think: 全部？一个人？ | All of it? On my own?
call TalkDone

== Cake1
[fork] think: 她说全部，那就全部。 | She said all of it. All of it, then.
[sweet] narrator: 草莓的，甜得恰到好处。他吃得很认真。 | Strawberry, exactly sweet enough. He eats it very seriously.
call TalkDone

== Cake2
[last] think: 最后一块了…… | Last slice...
[under] think: 底下有东西。盘子上压着一把小钥匙。 | There's something underneath. A small key, pressed into the plate.
[why] think: 原来"全部"是这个意思。 | So that's what "all of it" meant.
call TalkDone

== ToBedRoom
[door] think: 卧室的门虚掩着，水声是从那边传来的。 | The bedroom door is ajar; the water is coming from in there.
call TalkDone
call ToBedRoom

== ItemText
if ItemSelected == "Plate"
  [i-plate] think: 蛋糕的盘子，舔得很干净。我不承认是我舔的。 | The cake plate, licked clean. I'm not admitting it was me.
else if ItemSelected == "Key"
  [i-key] think: 蛋糕底下的小钥匙，还沾着一点奶油。 | The little key from under the cake, still with a bit of cream on it.
else if ItemSelected == "ElectricPen"
  [i-pen] think: 一支画电路的笔。她从哪儿弄来的？ | A pen that draws circuits. Where did she get this?
else if ItemSelected == "Necklace"
  [i-necklace] think: 她的项链，坠子是一个琴键。 | Her necklace, with a piano key for a pendant.
else if ItemSelected == "PassWordPaper"
  [i-code] think: 洗过一遍的纸条，数字还看得清：7 3 6 9 0 5 8 2 7。 | The slip's been through the wash, but the digits still show: 7 3 6 9 0 5 8 2 7.
else
  [i-thing] think: 口袋里的东西。 | Something from my pocket.
end
call ItemUI.OnItemCloseUpEnd

// The gift box at night, the first time he opens it up close.
== GiftBox
[again] think: 又合上了。数字轮全拨回了零，她连这个都没忘。 | Shut again. The wheels are all back at zero. She didn't forget even that.
[more] think: 早上里面只有一张卡片。晚上，她大概放了别的东西进去。密码……我记在那张纸条上了。 | This morning there was only a card. Tonight she's probably put something else in. The code... I had it on that slip.
call TalkDone

// The twelve paintings of their years, in her hand.
== Picture11
[p11] think: 画室，她冻红的手，我的围巾。第一次送她回家。 | The studio, her hands red with cold, my scarf. The first time I walked her home.
call TalkDone

== Picture12
[p12] think: 半夜的聊天记录。那天我打错了一百个字。 | The chat at midnight. I typed a hundred typos that night.
call TalkDone

== Picture13
[p13] think: 那个装满餐厅的文件夹。我找了一整个星期。 | That folder full of restaurants. I hunted for a whole week.
call TalkDone

== Picture14
[p14] think: 电影院。她要看的那部，终于没选错。 | The cinema. The film she wanted, and for once I chose right.
call TalkDone

== Picture15
[p15] think: 两只手。谁先伸过去的？她说是我，我说是她。 | Two hands. Who reached out first? She says me. I say her.
call TalkDone

== Picture16
[p16] think: 咖啡馆窗外的云。我们在云里找到了一样的东西。 | The clouds outside the café window. We found the same things in them.
call TalkDone

== Picture21
[p21] think: 地板上的两只杯子。吵完架，我们就那样坐着。 | Two mugs on the floor. After the row, we just sat like that.
call TalkDone

== Picture22
[p22] think: 她椅子旁边的地毯。那天我什么也没说，只是听。 | The rug by her chair. That day I said nothing. I only listened.
call TalkDone

== Picture23
[p23] think: 补好的蓝杯子。裂缝还在，她说这样更好看。 | The blue mug, mended. The crack's still there. She says it looks better that way.
call TalkDone

== Picture24
[p24] think: 猫压着的那封信。它到现在还以为那是它的床。 | The letter under the cat. It still thinks that's its bed.
call TalkDone

== Picture25
[p25] think: 橱窗里的钢琴。后来它就在我们家了。 | The piano in the shop window. Then it was in our home.
call TalkDone

== Picture26
[p26] think: 摩天轮。她的手，在最高的地方。 | The Ferris wheel. Her hand, right at the top.
call TalkDone

== Shelf_false
[shelf] think: 最里面是一个小纸剧场，底下有一个空着的小架子，刻着一条链子的形状，中间一个小方块。 | Right at the back there's a little paper theatre, and under it an empty shelf carved in the shape of a chain, with a little square in the middle.
[what] think: 像是在等什么东西放上去。 | As if it's waiting for something to be put there.
call TalkDone

== Shelf_true
[fits] think: 她的项链。链子放进去，琴键的坠子正好卡在那个小方块里。 | Her necklace. The chain lies in the groove, and the piano-key pendant fits the little square exactly.
call TalkDone

== End1
[light] narrator: 盒子从里面亮了起来。 | The box lights up from inside.
[theatre] narrator: 是一个纸做的小剧场。台上站着两个小纸人，一只纸猫。十二幅画，一件件小事。 | It's a little paper theatre. On its stage stand two paper people and a paper cat. Twelve pictures, one small thing after another.
[she] she: （身后）找到啦？ | (behind him) Found it?
[turn] narrator: 她站在卫生间门口，头发还湿着，脖子上空空的。 | She's standing in the bathroom doorway, hair still wet, nothing round her neck.
[gift] she: 周年快乐。这是给你的。 | Happy anniversary. This one's for you.
call TalkDone

== End2
[dinner] she: 走吧，去阳台吃饭。灯你修好啦。 | Come on, dinner on the balcony. You fixed the lights.
call NextLevel
