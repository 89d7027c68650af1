// Level 3: his desk on a spring evening, the weekend folder open. She has left the choice to
// him; the gesture is the homework itself: catching the good places, passing the bad ones, and
// keeping his eye on the right cup while the adverts shout.
var IsPerfectRecord = false

== Start
call LocalazationHandle
music chapter1/restaurant 1s
fade in 1.5s
[ask] she: 周末我们去哪儿吃饭呀？ | So where are we eating this weekend?
[easy] she: 我都行，你挑！ | I'm easy. You pick!
[hard] think: "我都行"是世界上最难的题。 | "I'm easy" is the hardest question in the world.
[folder] think: 那就做功课。好馆子收进"周末"文件夹，坏的一家也别放进去。 | Homework, then. Good places go in the "Weekend" folder. Not a single bad one.
[tap] think: 排队的面馆、起雾的火锅、冒热气的饺子摊。点它们。 | The noodle bar with a queue, the hot pot with steamy windows, the steaming dumpling stall. Tap those.
[cups] think: 最后是猜杯子：先点一下看清那家，盯住盖住它的杯子，停下了再点。 | Then a cup game: tap the place to take a look, follow the cup that covers it, and tap it when they stop.
call OnPickResturantStart

== GameOver
call SaveDataFromGameControl
call LoadDataFromGameControl
wait 1s
if IsPerfectRecord
  goto Success
end
[mixed] think: 文件夹还是乱糟糟的，好的坏的都没理清。 | The folder is still a muddle. The good and the bad never got sorted.
[text] he: 周末的事……要不你来定？ | About the weekend... maybe you choose?
[okay] she: ……那好吧，我来想想。 | ...Fine. I'll think of somewhere.
goto End

== Success
[full] think: 面馆、火锅、饺子摊，一家坏的都没有。 | Noodles, hot pot, dumplings. Not one dud.
[sent] he: 周末我排好了，每一家都查过。 | The weekend's planned. I checked every place.
swap Desk/HimWorried Desk/HimSmile 0.4s
[homework] she: 你居然做了功课！ | You actually did your homework!
[hotpot] she: 那家起雾的火锅，我上次路过就想去了。 | That hot-pot place with the steamy windows: I've wanted to go since I walked past it.
goto End

== End
wait 1s
fade out 1s
call NextLevel
