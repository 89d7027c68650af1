// The living room on the Saturday of their third anniversary. She has gone out for the day
// with a plan he didn't listen to. Everything in the room has something to say about her, and
// the gift box on the shelf is the day's real puzzle.

var IsAsked = false
var IsFristTime = true
var ItemSelected = ""

== Start
call LocalazationHandle
call LoadDataFromGameControl
music chapter3/house-day 1s
fade in 0.5s
if IsFristTime
  [quiet] narrator: 星期六，上午十点。门关上了，屋子一下子安静下来。 | Saturday, ten in the morning. The door shuts, and the flat goes quiet all at once.
  if IsAsked
    [lin] she: （门外）小林的事，晚上告诉你！ | (through the door) About Lin, I'll tell you tonight!
  end
  [plan] think: 她出门前说了一大串今天的安排。我一句都没记住。 | She told me the whole plan for the day before she left. I didn't keep a word of it.
  [look] think: 在家里转转吧。看见什么，说不定就想起来了。 | I'll have a look round the flat. Something might jog my memory.
else
  [back] think: 客厅。阳光挪到沙发上了。 | The living room. The sun has moved onto the sofa.
end
call OnForeSayDone

== Sofa
[dent] think: 她那半边沙发陷下去一块，刚好是她盘腿坐的形状。 | Her half of the sofa has a dent in it, exactly the shape of her sitting cross-legged.
[mine] think: 我这半边……是平的。我平时都是躺着的。 | My half is... flat. I usually lie down.
call TalkDone

== TravelPicture
[beach] think: 去年夏天在海边。她非要在沙滩上弹吉他。 | The seaside, last summer. She insisted on playing the guitar on the beach.
[badly] think: 弹得很烂。一个路过的小孩给了她一块钱。 | She played it terribly. A little boy walking past gave her one yuan.
[kept] think: 那一块钱现在还压在相框后面。 | The coin is still tucked behind the frame.
call TalkDone

== Kitchen
[kitchen] think: 厨房擦得发亮。灶台上贴着一张纸："今天不许开火。" | The kitchen has been scrubbed till it shines. On the stove, a note: "No cooking today."
[why] think: 为什么？……算了，反正我也不会做。 | Why? ...Never mind, I can't cook anyway.
call TalkDone

== Console
[game] think: 我做了一半的小游戏。主角跳到第三关就掉下去了，因为那座桥我还没画。 | The little game I'm halfway through making. The hero falls at level three, because I haven't drawn the bridge yet.
[promise] think: 说好做完了第一个给她玩。说了半年了。 | I said she'd be the first to play it when it's done. I said that six months ago.
call TalkDone

== ExpressBox
[parcel] think: 一个快递盒，收件人是她，已经拆开了。 | A delivery box, addressed to her, already opened.
[empty] think: 里面是空的……不对，盖子背面用胶带粘着一把小钥匙。 | It's empty... no, wait, there's a little key taped inside the lid.
[tape] think: 粘得这么仔细，像是故意让人找到的。 | Taped on so carefully, as if someone meant it to be found.
call GetKey
call TalkDone

== ExpressBox2
[nothing] think: 空盒子。钥匙我已经拿了。 | An empty box. I've already taken the key.
call TalkDone

== Cat_toilet1
[smell] think: 猫砂该换了。她出门前说的安排里，好像有这一条。 | The litter needs changing. I think that was in the plan she told me.
call CleanPoop
[clean] think: 好了。家务，一件。 | Done. Chores: one.
[cat] narrator: 猫睁开一只眼睛，看了看，又闭上了。 | The cat opens one eye, has a look, and closes it again.
call TalkDone

== Cat_toilet2
[fresh] think: 干干净净。猫大概会觉得这一天是个好日子。 | Spotless. The cat will probably think today is a good day.
call TalkDone

== Refrige
[fridge] think: 冰箱里比平时满。最上面一层用保鲜膜包得严严实实，贴着"别动"。 | The fridge is fuller than usual. The top shelf is wrapped tight in cling film, labelled "Don't touch".
[dumplings] think: 下面是昨天剩的饺子。这个应该可以动。 | Below it, yesterday's leftover dumplings. Those I'm probably allowed.
call TalkDone

== Plate
[take] think: 拿出来当午饭。盘子底下压着她的字条："热三分钟，别五分钟。" | Lunch, then. Under the plate, her note: "Three minutes in the microwave, not five."
[know] think: 她怎么知道我每次都热五分钟。 | How does she know I always do five.
call TalkDone

== ToBedRoom
[door] think: 门上贴着一颗心，箭头指着卧室。 | There's a heart stuck on the door, with an arrow pointing to the bedroom.
call TalkDone
call ToBedRoom

// The item in hand, looked at large. Its picture is up while he says this.
== ItemText
if ItemSelected == "Plate"
  [i-plate] think: 一盘饺子，凉的。热三分钟。 | A plate of dumplings, cold. Three minutes.
else if ItemSelected == "Key"
  [i-key] think: 一把很小的钥匙，像是开抽屉或者小盒子的。 | A very small key, the kind for a drawer or a little box.
else if ItemSelected == "PlanPaper"
  [i-plan] think: 她揉掉的计划。"密码写哪儿？！"——写哪儿了呢。 | Her crumpled plan. "Where do I write the code?!" So where did she write it?
else if ItemSelected == "DirtyCloth"
  [i-cloth] think: 一块抹布，脏得很有个性。 | A cleaning cloth, dirty in a way that has character.
else if ItemSelected == "CleanClothes"
  [i-clothes] think: 晒干的衣服，有太阳的味道。 | Dry washing. It smells of sunshine.
else if ItemSelected == "PassWordPaper"
  [i-code] think: 晾衣夹上夹着的纸条，九个数字：7 3 6 9 0 5 8 2 7。 | The slip from the washing line, nine digits: 7 3 6 9 0 5 8 2 7.
else
  [i-thing] think: 口袋里的东西。 | Something from my pocket.
end
call ItemUI.OnItemCloseUpEnd

// Her gift box, the first time he opens it up close.
== GiftBox
[box] think: 她做的木盒子。九个数字轮，一排小铜栓，还扎着蝴蝶结。 | A wooden box she made. Nine number wheels, a row of little brass bolts, and a ribbon tied in a bow.
[code] think: 九位密码。她的生日？我的生日？……都不对，太短了。 | A nine-digit code. Her birthday? Mine? ...No, too short.
[somewhere] think: 她肯定写在哪儿了。她记性比我还差。 | She'll have written it down somewhere. Her memory's worse than mine.
call TalkDone

// The last lid is off: her card, and the cat she drew on it.
== End1
[card] think: 一张卡片。她的字："还没到时间哦。" | A card. In her writing: "Not yet!"
[tongue] think: 底下画着猫，冲我吐舌头。 | Underneath she's drawn the cat, sticking its tongue out at me.
[caught] think: ……被她算到了。 | ...She saw me coming.
call TalkDone

== End2
[sofa] narrator: 他在沙发上坐下来，想着盒子里本来该有什么。阳光很暖。 | He sits down on the sofa, wondering what should have been in the box. The sun is warm.
[asleep] narrator: 不知道什么时候，他睡着了。 | At some point, he falls asleep.
fade out 2s
call NextLevel
