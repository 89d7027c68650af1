// The bedroom on the Saturday of their third anniversary. The bed is made on her side only. Her
// box is locked in the top drawer, her plan is at the bottom of the trash box, and the closet
// has an empty shelf waiting for the washing on the balcony.

var ItemSelected = ""

== Start
call LocalazationHandle
music chapter3/house-day 1s
fade in 0.5s
[enter] think: 卧室。她那半边的床铺得整整齐齐，我这半边……像刚打完仗。 | The bedroom. Her half of the bed is neatly made. Mine... looks like a battlefield.
[look] think: 到处看看。她的东西，总会说点什么。 | I'll look around. Her things always say something.
call OnForeSayDone

== WeddingPicture
[photo] think: 结婚照。纸做的花拱门是她自己剪的，剪了三个晚上。 | Our wedding photo. She cut the paper arch herself: three evenings of it.
[crooked] think: 相框又歪了。我扶正……它又慢慢歪回去了。 | The frame is crooked again. I straighten it... and it slowly tips back.
[cat] think: 猫每天早上都从这儿跳上床。难怪。 | The cat jumps onto the bed from here every morning. That explains it.
call TalkDone

== MakeUp
[table] think: 她的梳妆台。一半是化妆刷，一半是画笔，两种刷子插在同一个杯子里。 | Her dressing table. Half make-up brushes, half paintbrushes, both kinds in the same cup.
[mirror] think: 镜框上夹着猫的照片。没有我的。 | A photo of the cat tucked into the mirror frame. None of me.
call TalkDone

== TrashBox1
[bin] think: 纸篓里全是揉成团的纸。她今天早上扔了不少东西。 | The bin is full of crumpled paper. She threw a lot away this morning.
call TalkDone

== TrashBox2
[again] think: 再翻翻……草稿，草稿，还是草稿。每一张都画着一个方盒子。 | Dig a bit more... drafts, drafts and more drafts. Every one has a square box drawn on it.
[deeper] think: 最底下好像还有一张，叠得很小。 | There's one more at the very bottom, folded very small.
call TalkDone

== TrashBox3
[plan] think: 找到了。是她今晚的计划，涂涂改改： | Found it. Her plan for tonight, all crossings-out:
[list] think: "蛋糕：有了。项链？阳台的灯——他修。密码写哪儿？！" | "Cake: done. Necklace? Balcony lights: he fixes. Where do I write the code?!"
call OnGetPlanPaper
[code] think: 密码写哪儿了？……她总把要紧的东西夹在晾衣绳上，怕自己忘了。 | Where did she write the code? ...She always pegs important things on the washing line, so she won't forget them.
call TalkDone

== TrashBox4
[empty] think: 剩下的都是草稿了。她的计划已经在我手里。 | Only drafts left. Her plan is in my hands already.
call TalkDone

== DirtyCloth
[cloth] think: 床边扔着一块抹布，脏得发灰。她肯定以为我会顺手洗掉。 | A cleaning cloth on the floor by the bed, grey with dirt. She must think I'll wash it while I'm at it.
[chore] think: 好吧。阳台上有洗衣机。 | All right. The washing machine is on the balcony.
call OnGetDirtyCloth
call TalkDone

== Container
[drawer] think: 最上面的抽屉没关严。里面是我的袜子，她的发圈，还有…… | The top drawer wasn't quite shut. My socks, her hair ties, and...
[box] think: 一个木盒子，挂着一把很小的挂锁。盖上画着一只猫。 | A wooden box with a very small padlock. There's a cat painted on the lid.
[key] think: 这么小的锁，钥匙也一定很小。 | A lock this small must have a very small key.
call TalkDone

== Lock
[locked] think: 锁着。拽了拽，纹丝不动。 | Locked. I tug it; it doesn't give.
[hint] think: 得把那把小钥匙拿在手里，再来试。 | I'd need that little key in my hand to try it.
call TalkDone

== Lock_Open
[open] think: 咔哒一声，开了。 | A click, and it's open.
[sketch] think: 里面是她的速写本。画的全是一个盒子形状的小剧场，一页比一页细。 | Inside, her sketchbook. Every page is a little theatre shaped like a box, each drawn finer than the last.
[torn] think: 最后一页被撕掉了。只剩一道毛边。 | The last page has been torn out. Only a ragged edge is left.
[why] think: 她到底在做什么？ | What on earth is she making?
call TalkDone

== Closet
[away] think: 干净衣服叠好，放上架子。家务，又一件。 | Clean clothes folded and onto the shelf. Another chore done.
[smell] think: 整个衣柜都是太阳的味道了。 | The whole closet smells of sunshine now.
call TalkDone

== GiftBag
[bag] think: 她的裙子后面藏着一个纸袋子，系着丝带。 | There's a paper bag tucked behind her dresses, tied with a ribbon.
[pretend] think: 我什么都没看见。真的。 | I didn't see a thing. Really.
[shelf] think: 上面那层架子空着，像在等晒好的衣服。 | The shelf above is empty, as if it were waiting for the washing.
call TalkDone

== Cat
[asleep] narrator: 猫在她的枕头上睡成一个圆。 | The cat sleeps curled into a circle on her pillow.
[purr] think: 你知道她在准备什么，对吧？ | You know what she's planning, don't you?
[ear] narrator: 猫动了一下耳朵，什么也不说。 | The cat flicks an ear and says nothing.
call TalkDone

== ToiletDoor
[bath] think: 浴室。她的毛巾还是湿的，镜子上的雾还没散。 | The bathroom. Her towel is still damp; the mirror hasn't cleared yet.
[song] think: 她早上洗澡的时候唱的那首歌，我现在还在脑子里转。 | The song she sang in the shower this morning is still going round my head.
call TalkDone

== ToLivingRoom
[door] think: 回客厅。 | Back to the living room.
call TalkDone
call ToLivingRoom

== ToBalcony
[balcony] think: 阳台的门开着一条缝，风把窗帘吹起来。 | The balcony door is open a crack; the wind lifts the curtain.
call TalkDone
call ToBalcony

// The item in hand, looked at large. Its picture is up while he says this.
== ItemText
if ItemSelected == "Key"
  [i-key] think: 一把很小的钥匙，像是开抽屉或者小盒子的。 | A very small key, the kind for a drawer or a little box.
else if ItemSelected == "PlanPaper"
  [i-plan] think: 她揉掉的计划。"密码写哪儿？！"——晾衣绳上，她总是夹在那儿。 | Her crumpled plan. "Where do I write the code?!" On the washing line: that's where she always pegs things.
else if ItemSelected == "DirtyCloth"
  [i-cloth] think: 一块抹布，脏得很有个性。该进洗衣机了。 | A cleaning cloth, dirty in a way that has character. Time for the washing machine.
else if ItemSelected == "CleanClothes"
  [i-clothes] think: 晒干的衣服，有太阳的味道。衣柜里有一层空架子。 | Dry washing. It smells of sunshine. There's an empty shelf in the closet.
else if ItemSelected == "PassWordPaper"
  [i-code] think: 晾衣夹上夹着的纸条，九个数字：7 3 6 9 0 5 8 2 7。 | The slip from the washing line, nine digits: 7 3 6 9 0 5 8 2 7.
else if ItemSelected == "Plate"
  [i-plate] think: 一盘饺子，凉的。热三分钟。 | A plate of dumplings, cold. Three minutes.
else
  [i-thing] think: 口袋里的东西。 | Something from my pocket.
end
call ItemUI.OnItemCloseUpEnd
