// Level 4: the cinema. The film on the screen is the one he chose in level 2; after it she asks
// where to eat, and what he answers rests on the homework he did in level 3.
var Int_Resturant_Num = 0
var Is_Movie_Right = false
var Is_Resturant_Right = false

== Start
call LocalazationHandle
call LoadDataFromGameControl
if Is_Movie_Right
  hide Subtitles/Window/Content/WrongLines
else
  hide Subtitles/Window/Content/RightLines
end
music chapter1/cinema 1s
fade in 1.5s
[lights] narrator: 灯暗下来了。老影院的座椅有点黏。 | The lights go down. The old seats are a little sticky.
if Is_Movie_Right
  [gasp] she: ……是《猫耳摩斯》！ | ...It's Cat-Ears Moss!
  call SetGirlSmile
  [how] she: 你怎么知道我一直在等这部？ | How did you know I've been waiting for this one?
  [page] he: 你主页上那一摞书。 | The pile of books on your page.
  [lean] narrator: 她往前坐了坐，手停在爆米花桶里，忘了拿出来。 | She sits forward, her hand stopped in the popcorn, forgotten.
  [shh] she: 嘘——那只猫知道是谁干的。 | Shh. The cat knows who did it.
else
  [quiet] narrator: 她看着银幕，很久没有说话。 | She watches the screen, and says nothing for a long time.
  call SetGirlTurn
  [nice] she: 嗯……特效挺好的。 | Mm... the effects are nice.
  [yawn] narrator: 她悄悄打了个哈欠，又很有礼貌地坐直了。 | She hides a small yawn, then sits up straight again, politely.
end
[cold] she: 这种天气，真想吃一顿火锅啊。 | Weather like this, I could really do with hot pot.
wait 1.5s
[credits] narrator: 片尾字幕升起来了。 | The end credits roll up.
[hungry] she: 饿了。我们去吃什么？ | I'm starving. Where shall we eat?
call IsReadyBeClicked
menu
  [hotpot] 去吃火锅吧？ | Hot pot, then? -> HotPot
  [whatever] 随便吧，你定。 | Wherever, you choose. -> Whatever

// He names the place; whether it works depends on the homework he did.
== HotPot
call OnMenuBeClicked
if Int_Resturant_Num >= 3
  set Is_Resturant_Right = true
  [oldstreet] he: 老街那家，你上次路过说想进去的。 | The one on the old street. You said you wanted to try it, walking past.
  [booked] he: 周末人多，我订好了位子，七点。 | It gets busy at weekends, so I booked. Seven o'clock.
  [passing] she: 我就随口说了一句，你记下来了？ | I only said it in passing. You remembered?
  [folder] narrator: 他没提那个塞满菜单的文件夹。 | He doesn't mention the folder stuffed with menus.
else
  [anywhere] he: 附近应该有吧……我找找。 | There must be one near here... let me look.
  [queue] narrator: 找到的那家，队排到了街角。 | The one he finds has a queue round the corner.
  [number] she: 一百二十号……要不，改天吧。 | Number a hundred and twenty... Another day, maybe.
end
goto End

== Whatever
call OnMenuBeClicked
[shrug] she: 嗯……那就随便吃点吧。 | Mm... let's just grab something, then.
[noodles] narrator: 他们在车站旁边吃了一碗很普通的面。 | They eat a very ordinary bowl of noodles by the station.
goto End

== End
call SaveDataFromGameControl
wait 1s
fade out 1s
call NextLevel
