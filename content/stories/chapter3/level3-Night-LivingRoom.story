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
  [i-key] think: 蛋糕底下的小钥匙，还沾着一点奶油。 | The little key from under the cake, still a bit creamy.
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
