// The balcony by day. Sun, wind, the washing on the line and her slip of paper pegged among it,
// the washing machine waiting for something dirty, a plant waiting for water. Things answer
// touches here from the first moment: there is no door to wait at.

var IsWashMachineOn = false
var IsWashMachineFirst = true
var IsPlantWet = false
var IsDirtyCloth = false
var ItemSelected = ""

== Start
call LocalazationHandle
call LoadDataFromGameControl
music chapter3/house-day 1s
fade in 0.5s
[enter] think: 阳台。风，太阳，一绳子我们俩的衣服。 | The balcony. Wind, sun, and a line full of our clothes.
[chores] think: 这儿的家务可不少：洗衣机，那盆花，还有晾干的衣服。 | Plenty of chores out here: the washing machine, that plant, the dry washing.
call OnForeSayDone

== WashingMachine
if IsWashMachineOn
  [turning] think: 转着呢。咕噜咕噜，像在自言自语。 | It's going round. Gurgling away, as if it were talking to itself.
  [cat] think: 猫要是在这儿，能盯着它看一下午。 | If the cat were here it would watch this all afternoon.
else if IsDirtyCloth
  [in] think: 抹布扔进去，倒洗衣粉，按开始。 | The cloth goes in, then the powder, then start.
  call OnWashMachineOn
  [chore] think: 家务，又一件。 | Another chore done.
else
  if IsWashMachineFirst
    [empty] think: 洗衣机空着。光洗空气可不行。 | The washing machine is empty. No point washing air.
  end
  [hint] think: 得拿点脏东西来。卧室地上那块抹布，拿在手里就行。 | I need something dirty for it. That cloth on the bedroom floor, held in my hand, would do.
end
call TalkDone

== Plant
if IsPlantWet
  [drinking] think: 土是湿的，叶子也精神了一点。一点点。 | The soil is damp and the leaves look a bit livelier. A very little bit.
else
  [dry] think: 她的花。说是"好养活"，结果主要靠希望活着。 | Her plant. "Easy to keep," she said. It mostly lives on hope.
  [can] think: 水壶就在旁边。浇吧。 | The watering can is right here. Water it, then.
  call PlantGetWet
  [watered] think: 家务，又一件。 | Another chore done.
end
call TalkDone

== ClothHanging
[take-in] think: 衣服都干了，收进去吧。 | The washing is dry. I'll take it in.
call GetCleanCloth
[slip] think: 晾衣夹上还夹着一张纸条，是她的字：九个数字。 | There's a slip of paper pegged on the line too, in her hand: nine digits.
[code] think: 7 3 6 9 0 5 8 2 7。她说的"密码"，就是这个吧。 | 7 3 6 9 0 5 8 2 7. That must be the code she was on about.
call GetPassWordPaper
[closet] think: 衣服放回卧室的衣柜里。 | The clothes go in the bedroom closet.
call TalkDone

== ToBedRoom
[door] think: 回卧室。 | Back to the bedroom.
call TalkDone
call ToBedRoom

// The item in hand, looked at large. Its picture is up while he says this.
== ItemText
if ItemSelected == "PassWordPaper"
  [i-code] think: 晾衣夹上夹着的纸条，九个数字：7 3 6 9 0 5 8 2 7。九个数字……客厅那个礼物盒也有九个转轮。 | The slip from the washing line, nine digits: 7 3 6 9 0 5 8 2 7. Nine digits... the gift box in the living room has nine wheels.
else if ItemSelected == "DirtyCloth"
  [i-cloth] think: 一块抹布，脏得很有个性。拿着它碰一下洗衣机。 | A cleaning cloth, dirty in a way that has character. Hold it and try the washing machine.
else if ItemSelected == "CleanClothes"
  [i-clothes] think: 晒干的衣服，有太阳的味道。该放进卧室的衣柜。 | Dry washing. It smells of sunshine. It belongs in the bedroom closet.
else if ItemSelected == "PlanPaper"
  [i-plan] think: 她揉掉的计划。"密码写哪儿？！"——晾衣绳上，她总是夹在那儿。 | Her crumpled plan. "Where do I write the code?!" On the washing line: that's where she always pegs things.
else if ItemSelected == "Key"
  [i-key] think: 一把很小的钥匙，像是开抽屉或者小盒子的。 | A very small key, the kind for a drawer or a little box.
else if ItemSelected == "Plate"
  [i-plate] think: 一盘饺子，凉的。热三分钟。 | A plate of dumplings, cold. Three minutes.
else
  [i-thing] think: 口袋里的东西。 | Something from my pocket.
end
call ItemUI.OnItemCloseUpEnd
