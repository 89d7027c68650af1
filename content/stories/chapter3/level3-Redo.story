// The second morning: the same cushion, the same ring, the camera already low. He picks her
// phone up; the answer buttons bring only advice, every time. The gesture is the lock again.
== Start
call LocalazationHandle
music chapter3/second-morning 1s
fade in 0.5s
[same] narrator: 同一个垫子，同一声铃。 | The same cushion. The same ring.
[cat] think: 猫又睡在她的手机旁边。这一次，我知道是谁打来的。 | The cat's asleep by her phone again. This time I know who's calling.
call OnForeSayDone

// Yes or No: the cat and his own thought, as often as he reaches for them.
== Advice
hide Room/Cushion/Cat 0.4s
hide Room/Cushion/CatBreath 0.4s
show Room/Cushion/CatUp 0.4s
[knee] narrator: 猫爬上他的膝盖，看着他。 | The cat climbs onto his knee and looks at him.
[hers] think: 这是她的电话。 | It's her phone.
call TalkDone
