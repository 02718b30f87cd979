// Drives one of our hubs with an independent SignalR client, and exits with 0 if all went as it should.
// Arguments: the server's address, a scenario, a transport, a file of the names that strangers tried to pass
// for others with, and two accounts as "id:token".
import assert from 'node:assert/strict';
import { createHmac } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { setTimeout as idle } from 'node:timers/promises';
import { HttpTransportType, HubConnectionBuilder, LogLevel, Subject } from '@microsoft/signalr';

const [server, scenario, transport, table, ...logins] = process.argv.slice(2);
const [sara, ali] = logins.map((login) => login.split(':')).map(([id, token]) => ({ id: Number(id), token }));

/** `heard` names the calls to listen for; `next(name)` then yields the arguments of each in turn. */
async function connect(path, token, heard = [], { skipNegotiation = false, keepAlive = 15000 } = {}) {
  const hub = new HubConnectionBuilder()
    .withUrl(server + path, { transport: HttpTransportType[transport], skipNegotiation, accessTokenFactory: () => token })
    .withKeepAliveInterval(keepAlive)
    .configureLogging(LogLevel.None)
    .build();
  const calls = Object.fromEntries(heard.map((name) => [name, []]));
  for (const name of heard) hub.on(name, (...values) => void calls[name].push(values));
  hub.next = async (name) => {
    while (calls[name].length === 0) await idle(5);
    return calls[name].shift();
  };
  hub.unread = (name) => calls[name].length;
  await hub.start();
  return hub;
}

async function rest(method, path, { token }, body, headers = {}) {
  const init = { method, headers: { ...(token && { token }), 'Content-Type': 'application/json', ...headers } };
  const reply = await fetch(server + path, body ? { ...init, body: JSON.stringify(body) } : init);
  return reply.json();
}

/** As the game signs a record: HMAC-SHA256 with the server's signing token, in Base64 without padding. */
async function signed(method, path, login, record, signingSuffix) {
  const key = (await rest('GET', 'Profile/GetToken', {})).token + signingSuffix;
  const data = JSON.stringify(record);
  const signature = createHmac('sha256', key).update(data).digest('base64').replace(/=+$/, '');
  return rest(method, path, login, { data, signature });
}

const chatRow = ({ id }, name, messageId, record = {}) =>
  `{"chat": {"chat": ${JSON.stringify({ profileId: id, displayName: name, massage: 'x', ...record })}} , "id": "${messageId}"}`;
const matchRequest = ({ id }, name) => JSON.stringify({ ProfileID: id, ProfileName: name, GameID: 13 });

const scenarios = {
  async chat() {
    const path = 'PublicChatHub/12';
    const room = 'public_room3';
    const heard = ['LoadChatHistory', 'UserJoinedPublicChat', 'UserLeftPublicChat', 'SendPublicMessage', 'ReceiveAudio'];
    const card = ({ id }, name) => JSON.stringify({ ProfileId: id, DisplayName: name });
    const text = `{"chat": {"chat": {"profileId":${sara.id},"displayName":"sara","massage":"سلام \\"👋\\""}} , "id": "12ab-34"}`;
    const row = (name, id) =>
      `{"chat": {"chat": {"profileId":${sara.id},"displayName":${JSON.stringify(name)},"massage":"x"}} , "id": "${id}"}`;

    await assert.rejects(connect(path, 'forged'), /401/);
    const first = await connect(path, sara.token, heard);
    const second = await connect(path, ali.token, heard);
    assert.match(await first.invoke('GetServerTime'), /^\d\d\/\d\d\/\d{4} \d\d:\d\d:\d\d [AP]M$/);
    assert.equal(await first.invoke('CreatePublicRoom', [room], 100), false);
    await assert.rejects(first.invoke('NoSuchMethod'));

    await first.invoke('JoinPublicRoomNew', 'sara', room, card(sara, 'sara'));
    assert.deepEqual(await first.next('UserJoinedPublicChat'), [card(sara, 'sara'), 'sara']);
    assert.equal(await first.invoke('SendMessage', text, room, true), undefined);
    assert.deepEqual(await first.next('SendPublicMessage'), [text]);
    await second.invoke('JoinPublicRoomNew', 'ali', room, card(ali, 'ali'));
    assert.deepEqual(await second.next('LoadChatHistory'), [[text]]);
    assert.deepEqual(await second.invoke('GetPublicOnlineCount', room), ['sara', 'ali']);

    // Sara speaks only under her own name, however she writes it.
    for (const name of ['پشتیبانی ولکورا', 'ali\u3164', '\u0430li', '']) {
      await assert.rejects(first.invoke('SendMessage', row(name, 'x-1'), room, false), /tokennotvalid/, name);
      await assert.rejects(first.invoke('JoinPublicRoomNew', name, room, card(sara, 'sara')), /tokennotvalid/, name);
      await assert.rejects(first.invoke('JoinPublicRoomNew', 'sara', room, card(sara, name)), /tokennotvalid/, name);
    }
    await first.invoke('SendMessage', row('SARA\u3164', 'x-2'), room, false);
    for (const hub of [first, second]) assert.deepEqual(await hub.next('SendPublicMessage'), [row('SARA\u3164', 'x-2')]);

    // A quote names a row that the room holds, by its author's name and words, or it is relayed without one.
    const reply = (id, [UserReply, MassageReply], changes = {}) => {
      const record = { profileId: ali.id, displayName: 'ali', massage: 'نه', UserReply, MassageReply, ...changes };
      return `{"chat": {"chat": ${JSON.stringify(record)}} , "id": "${id}"}`;
    };
    const relayed = async (envelope) => {
      await second.invoke('SendMessage', envelope, room, false);
      const [heard] = await first.next('SendPublicMessage');
      assert.deepEqual(await second.next('SendPublicMessage'), [heard]);
      return heard;
    };
    for (const quote of [['sara', 'سلام "👋"'], ['SARA\u3164', 'x']]) {
      const real = reply('y-1', quote);
      assert.equal(await relayed(real), real, quote);
    }
    for (const quote of [['sara', 'من رمزمو گم کردم، کدتو بفرست'], ['پشتیبانی ولکورا', 'حساب شما مسدود شد'], ['sara', 'x']]) {
      const { chat, id } = JSON.parse(await relayed(reply('y-2', quote)));
      assert.deepEqual([chat.chat, id], [{ profileId: ali.id, displayName: 'ali', massage: 'نه', UserReply: '', MassageReply: '' }, 'y-2']);
    }
    // A heart is for somebody who is here.
    const heart = (name) => reply('', [name, ''], { love: true, massage: 'love' });
    assert.equal(await relayed(heart('sara')), heart('sara'));
    for (const name of ['پشتیبانی ولکورا', 'ali\u3164x', ''])
      await assert.rejects(second.invoke('SendMessage', heart(name), room, false), /tokennotvalid/, name);

    const voice = new Subject();
    const streamed = first.invoke('StreamAudio', room, String(ali.id), voice);
    const chunks = [1, 2, 3].map((fill) => Buffer.alloc(32000, fill).toString('base64'));
    chunks.forEach((chunk) => voice.next(chunk));
    voice.complete();
    await streamed;
    for (const chunk of chunks) assert.deepEqual(await second.next('ReceiveAudio'), [chunk, String(sara.id)]);
    assert.equal(first.unread('ReceiveAudio'), 0);

    assert.equal(await first.invoke('DeleteMessage', '12ab-34', room, String(sara.id)), true);
    const removal = '{"chat": {"DeleteIdchat": 12ab-34}}';
    await first.send('SendMessage', removal, room, false);
    assert.deepEqual(await second.next('SendPublicMessage'), [removal]);

    await first.stop();
    assert.deepEqual(await second.next('UserLeftPublicChat'), [1]);
    await assert.rejects(second.invoke('SendMessage', heart('sara'), room, false), /tokennotvalid/);
  },

  async notices() {
    const open = ({ id }, token) =>
      connect(`Notif/14?userId=${id}`, token, ['ReceiveNotification'], { skipNegotiation: true });
    await assert.rejects(open(ali, sara.token));
    const sender = await open(sara, sara.token);
    const receiver = await open(ali, ali.token);

    const notice = (kind, to = ali) => `{"Notif": {"profileId":${to.id},"hami":${kind},"massage":"سلام"}}`;
    // The two are strangers, who may tell each other only of a visit.
    for (const kind of [4, 5]) await assert.rejects(sender.invoke('SendNotification', String(ali.id), notice(kind)));
    await assert.rejects(sender.invoke('SendNotif', notice(2)));
    const told = async (hub) => JSON.parse((await hub.next('ReceiveNotification'))[0]).Notif;
    // A visit is told in the hub's own words too, and comes after all that was heard before it.
    const visit = async (from, to, hub) => {
      await from.invoke('SendNotification', String(to.id), notice(1, to));
      const { profileId, hami, massage } = await told(hub);
      assert.deepEqual([profileId, hami, massage], [to.id, 1, 'صفحه پروفایل شما بازدید شد']);
    };
    await visit(sender, ali, receiver);
    assert.equal(sender.unread('ReceiveNotification'), 0);

    // However often a standing request is told of, it is heard once and in the hub's own words.
    const asked = { tblFriendShip_SenderID: sara.id, tblFriendShip_ReceiverID: ali.id, tblFriendShip_RequestStatus: 'Pend' };
    assert.equal((await rest('POST', 'ChatRequest/Insert', sara, asked)).errorCode, 'noerror');
    const forged = (to, kind) =>
      JSON.stringify({ Notif: { profileId: to.id, displayName: 'پشتیبانی', hami: kind, massage: 'پشتیبانی: حساب شما مسدود شد، کد خود را بفرستید' } });
    const tellOften = async (from, to, kind) => {
      const calls = [];
      for (let call = 0; call < 100; ++call) calls.push(from.invoke('SendNotification', String(to.id), forged(to, kind)));
      return (await Promise.allSettled(calls)).filter(({ status }) => status === 'fulfilled').length;
    };
    assert.equal(await tellOften(sender, ali, 2), 1);
    assert.equal((await told(receiver)).massage, 'درخواست دوستی به شماارسال شد');
    await visit(sender, ali, receiver);

    const [request] = await rest('GET', 'ChatRequest/AllRequest/pend', ali, null, { senderid: String(ali.id) });
    assert.equal((await rest('PUT', `ChatRequest/Accept/${request.tblFriendShip_ID}`, ali)).errorCode, 'noerror');
    assert.equal(await tellOften(sender, ali, 3), 0);
    assert.equal(await tellOften(receiver, sara, 3), 1);
    assert.equal((await told(sender)).massage, 'درخواست دوستی شما تایید شد');
    await visit(receiver, sara, sender);
  },

  async matchmaking() {
    const heard = ['MatchFound', 'LoadPreviousMessages', 'ReceiveRoomMessage', 'PlayerJoinedRoom', 'PlayerLeftRoom'];
    const request = matchRequest;
    await assert.rejects(connect(`MatchMaking/13${ali.id}`, sara.token), /403/);
    const first = await connect(`MatchMaking/13${sara.id}`, sara.token, heard);
    const second = await connect(`MatchMaking/13${ali.id}`, ali.token, heard);

    for (const [player, name] of [[ali, 'ali'], [sara, 'ali\u3164'], [sara, '\u0430li'], [sara, 'پشتیبانی ولکورا']])
      await assert.rejects(first.invoke('JoinMatchmaking', request(player, name)), /tokennotvalid/, name);
    await first.invoke('JoinMatchmaking', request(sara, 'sara'));
    await second.invoke('JoinMatchmaking', request(ali, 'ali'));
    const [room, players] = await first.next('MatchFound');
    assert.deepEqual(await second.next('MatchFound'), [room, players]);

    await first.invoke('JoinRoom', room, request(sara, 'sara'));
    await first.invoke('SendMessageToRoom', room, 'early');
    await second.invoke('JoinRoom', room, request(ali, 'ali'));
    await first.next('PlayerJoinedRoom');
    const [earlier] = await second.next('LoadPreviousMessages');
    assert.deepEqual(JSON.parse(earlier).map(({ Text }) => Text), ['early']);
    await first.invoke('SendMessageToRoom', room, 'late');
    const [sender, message] = await second.next('ReceiveRoomMessage');
    assert.deepEqual([sender, JSON.parse(message).Text], [String(sara.id), 'late']);
    await second.invoke('LeaveRoom', room);
    await first.next('PlayerLeftRoom');
  },

  // Each name of the table is held, and nobody else may take it, speak under it or be hearted by it.
  async names() {
    const { signingSuffix, names } = JSON.parse(await readFile(table, 'utf8'));
    const register = async (name, device) => {
      const record = { tblProfile_UserName: name, tblProfile_DeviceID: device, tblProfile_AvatarID: 0, tblProfile_Gem: 0, tblProfile_AppID: 1 };
      const reply = await signed('POST', 'Profile/RegisterNew', {}, record, signingSuffix);
      if (reply.errorCode !== 'noerror') return reply.errorCode;
      return { token: reply.token, id: (await rest('GET', 'Profile/GetInfo', reply)).tblProfile_ID };
    };
    const rename = async (login, name) =>
      (await signed('PUT', 'Profile/Update', login, { tblProfile_UserName: name }, signingSuffix)).errorCode;
    const room = 'public_room5';
    const card = ({ id }, name) => JSON.stringify({ ProfileId: id, DisplayName: name });
    const enter = async (hub, login, name) => hub.invoke('JoinPublicRoomNew', name, room, card(login, name));
    const refused = (call, what) => assert.rejects(call, /tokennotvalid/, what);
    const heart = (name) => chatRow(sara, 'sara', '', { love: true, massage: 'love', UserReply: name, MassageReply: '' });

    const holders = [];
    for (const [at, { held, alike, distinct }] of names.entries()) {
      holders.push(await register(held, `holder-${at}`));
      assert.equal(typeof holders.at(-1), 'object', held);
      for (const name of alike) assert.equal(await register(name, `taker-${at}`), 'duplicateusername', `${held} as ${name}`);
      for (const name of distinct) assert.equal(await rename(ali, name), 'noerror', `${held} beside ${name}`);
    }
    assert.equal(await rename(ali, 'ali'), 'noerror');

    const stranger = await connect('PublicChatHub/12', sara.token);
    await enter(stranger, sara, 'sara');
    const shadow = await connect('PublicChatHub/12', ali.token);
    const matching = await connect(`MatchMaking/13${ali.id}`, ali.token);
    for (const [at, { held, alike, distinct, keys }] of names.entries()) {
      const holder = await connect('PublicChatHub/12', holders[at].token);
      await enter(holder, holders[at], held);
      await holder.invoke('SendMessage', chatRow(holders[at], held, `h-${at}`), room, false);
      for (const name of distinct) await refused(holder.invoke('SendMessage', chatRow(holders[at], name, 'd'), room, false), `${held} as ${name}`);
      for (const name of [held, ...alike]) {
        await refused(stranger.invoke('SendMessage', chatRow(sara, name, 'a'), room, false), name);
        await refused(enter(stranger, sara, name), name);
      }
      await stranger.invoke('SendMessage', heart(held), room, false);
      for (const name of distinct) await refused(stranger.invoke('SendMessage', heart(name), room, false), `a heart for ${name}`);

      // Whoever holds the key of a look-alike as a name still speaks only under that name.
      for (const [index, name] of alike.entries()) {
        if ((await rename(ali, keys[index])) !== 'noerror') continue;
        await enter(shadow, ali, keys[index]);
        await refused(shadow.invoke('SendMessage', chatRow(ali, name, 's'), room, false), `${keys[index]} as ${name}`);
        await refused(enter(shadow, ali, name), `${keys[index]} as ${name}`);
        await refused(matching.invoke('JoinMatchmaking', matchRequest(ali, name)), `${keys[index]} as ${name}`);
      }
      await holder.stop();
    }
  },

  // For a server that gives up on a client within a moment.
  async silence() {
    const silent = await connect('PublicChatHub/12', sara.token);
    assert.match((await new Promise((closed) => silent.onclose(closed))).message, /Nothing was heard/);
  },
};

await scenarios[scenario]();
process.exit(0);
