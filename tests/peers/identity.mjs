// An independent OpenID issuer. It prints its address; each sign-in after the first gets a faulty token.
import { OAuth2Server } from 'oauth2-mock-server';

const faults = [{}, { aud: 'someone-else' }, { iss: 'https://elsewhere.example' }, { exp: 1 }, { email_verified: false }];
let signIns = 0;

const server = new OAuth2Server();
await server.issuer.keys.generate('RS256');
await server.start(0, '127.0.0.1');
server.issuer.url = `http://127.0.0.1:${server.address().port}`;
server.service.on('beforeTokenSigning', ({ payload }) => {
  Object.assign(payload, { email: 'sara@example.com', email_verified: true }, faults[signIns]);
});
server.service.on('beforeResponse', () => signIns++);
console.log(server.issuer.url);
