// Chapter 3's ordinary ending: late at night, washing-up for two. They're fine. The last thing
// seen is her phone on the counter, face up, between them.
== Start
call LocalazationHandle
music chapter3/lamplit-waltz 1s
fade in 1s
[late] narrator: 深夜。两个人，一池碗。 | Late at night. Two people, one sink of dishes.
[lights] narrator: 阳台上的灯串还亮着。 | The fairy lights are still on out on the balcony.
[chair] narrator: 猫睡在他想坐的那把椅子上。 | The cat is asleep in the chair he wanted.
[plate] think: 她把同一个盘子擦了三遍。 | She's dried the same plate three times.
[fine] he: 我们没事吧？ | We're all right, aren't we?
[fine2] she: 没事。 | We're all right.
[phone] narrator: 她的手机放在台面上，屏幕朝上，在他们中间。 | Her phone lies on the counter between them, screen up.
wait 1s
fade out 2s
call BackToTitle
