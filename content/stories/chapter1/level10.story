// Level 10: her room in the morning. The letter remembers each of the nine days, one sentence
// each, whichever way it went, and ends as the chapter did: a goodbye, a question, or a P.S.
var IsChapter1_Success = false
var IsMovie_Success = false
var IsResturant_Success = false
var IsHoldHand_Success = false
var IsCommon_Success = false
var IsArgue_Success = false
var IsListen_Success = false
var IsBalance_Success = false
var IsGE = false
var IsPE = false
speaker letter coral: 她的信 | Her letter

== Start
call LocalazationHandle
music chapter1/letter 1s
fade in 1.5s
[table] narrator: 早上，她的房间。桌上有一封信，猫正坐在上面。 | Morning, her room. There's a letter on the table, and the cat is sitting on it.
[lift] narrator: 他把猫轻轻抱开。信封上写着他的名字。 | He lifts the cat off gently. His name is on the envelope.
call SetFlowChartData
if not IsGE and not IsPE
  music chapter1/letter-alone 1s
end
sound fx/level10_letter
show Letter
wait 1s
if IsChapter1_Success
  [scarf] letter: 那天画室真冷，你把围巾给我绕上的时候，我的手都不抖了。 | The studio was so cold that day. When you wrapped the scarf round me, my hands stopped shaking.
else
  [sky] letter: 那天的天空，我后来也没画完。 | I never did finish that sky.
end
if IsMovie_Success
  [moss] letter: 你竟然知道我最爱猫耳摩斯。 | You knew I loved Cat-Ears Moss.
else
  [film] letter: 那部电影……算了，不提了。 | That film... never mind.
end
if IsResturant_Success
  [hotpot] letter: 你记得我随口说的火锅店。我自己都忘了。 | You remembered the hot-pot place I mentioned once. I'd forgotten it myself.
else
  [wherever] letter: 那天你说“随便吧”，我们最后吃了便利店的饭团。 | That day you said "wherever", and we ended up eating rice balls from the corner shop.
end
if IsHoldHand_Success
  [warm] letter: 那天晚上你的手很暖。 | Your hand was warm that night.
else
  [jacket] letter: 你的外套很暖，可我们中间总隔着一个手掌。 | Your jacket was warm, but there was always a hand's width between us.
end
if IsCommon_Success
  [clouds] letter: 原来我们想要的是同一种日子。你那个独立游戏，我要当第一个玩家。 | It turns out we want the same kind of days. Your indie game: I want to be its first player.
else
  [cats] letter: 我们好像只聊到了猫。猫是很好，可我还有很多话没说。 | We only ever got as far as the cat. The cat is lovely, but there was so much more I wanted to say.
end
if IsArgue_Success
  [silence] letter: 那天你什么都没说，谢谢你。 | That day you said nothing at all. Thank you.
else
  [door] letter: 那天的门，我关得很轻。我也不知道为什么那么难过。 | I closed the door very softly that day. I don't know why it hurt so much.
end
if IsListen_Success
  [came] letter: 你来了，你只是听。 | You came, and you just listened.
else
  [dots] letter: 那天晚上我发了好多个点。你大概没看懂。 | That night I sent you a lot of dots. I don't think you read them.
end
if IsBalance_Success
  [mug] letter: 我还欠你一个杯子。 | I still owe you a mug.
else
  [plaster] letter: 手指上的创可贴已经摘了，不疼。 | The plaster on my finger is off now. It doesn't hurt.
end
if IsGE
  [noticed] letter: 你注意到的那些小事，我都注意到了。 | All the little things you noticed, I noticed too.
  [hill] letter: 下周末，还去那座山吗？ | Same hill next weekend?
else if IsPE
  [noticed-all] letter: 你注意到的那些小事，我都注意到了。每一件。 | All the little things you noticed, I noticed too. Every one.
  [hill-again] letter: 下周末，还去那座山吗？ | Same hill next weekend?
  [ps] letter: P.S. 杯子我已经画好了，比原来的丑。 | P.S. The mug's done. It's uglier than the old one.
else
  [thanks] letter: 谢谢你这些天陪着我。我们想要的东西，好像不太一样。 | Thank you for all these days. I think we want different things.
  [book] letter: 那本侦探小说，你就留着吧。 | Keep the detective book I lent you.
end
wait 1s
fade out 1.5s
call NextLevel
