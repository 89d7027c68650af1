// An evening at home. The story tests play it through: lines, a menu with conditions, a block
// running beside the talk, waits, and calls to the level's controller.
var KettleOn = false
var Cups = 0
var Answer = ""
speaker kettle mustard: 水壶 | Kettle

== Start
call LocalazationHandle
music chapter3/evening 2s
run Kettle
[home] she: 我回来了。雨好大。 | I'm back. It's pouring.
[hair] think: 她的头发湿透了。 | Her hair is soaked through.
call NoticeHair 1
menu
  [tea] 我去烧水。 | I'll put the kettle on. -> Tea if not KettleOn
  [towel] 先擦擦头发。 | Dry your hair first. -> Towel
  [late] 怎么这么晚？ | Why so late? -> Late
  [more] 再来一杯？ | Another cup? -> Tea if Cups >= 1

== Kettle
wait 2s
set KettleOn = true
sound home/kettle_click
show Steam 0.5s
call KettleClicked

== Tea
set Cups += 1
set Answer = "tea"
goto Settle

== Towel
set Answer = "towel"
call Level.NoticeHair 2
do Warmth
goto Settle

== Warmth
wait 1s
[warm] she: 暖和多了。 | That's better.

== Late
set Answer = "late"
stop Kettle
[overtime] she: 加班。别问了。 | Overtime. Don't ask.
goto Settle

== Settle
if Answer == "towel" and KettleOn
  [both] she: 水也开了。你真好。 | And the kettle's on. You're sweet.
else if Answer == "towel"
  [thanks] she: 谢谢。 | Thanks.
else if Cups > 0
  [sip] she: 第{$Cups}杯，好烫。 | Cup number {$Cups}. Hot.
else
  [quiet] narrator: 屋里安静下来。 | The room goes quiet.
end
fade out 1s
call SceneDone
