{ A record passed on from one var parameter to another, a record with a string[N] and a set
  copied whole, and a record value parameter in a recursive function. }
program records_passed_on;
type R = record name: string[4]; s: set of char; n: integer; end;
var a, b: R; arr: array[1..2] of R;
procedure inner(var q: R);
begin
  q.n := q.n + 1;
  q.s := q.s + ['z'];
end;
procedure outer(var r: R);
begin
  inner(r);
  inner(r);
end;
function count(v: R; depth: integer): integer;
begin
  if depth = 0 then count := v.n
  else begin v.n := v.n * 2; count := count(v, depth - 1); end;
end;
begin
  a.name := 'abcdef'; a.s := ['a'..'c']; a.n := 1;
  outer(a);
  b := a;
  arr[2] := b;
  writeln(a.name, a.n, 'z' in b.s, 'b' in arr[2].s, count(arr[2], 3), arr[2].n);
  with arr[1] do begin name := 'q'; n := 0; s := []; end;
  outer(arr[1]);
  writeln(arr[1].n, arr[1].s = ['z'], arr[1].s <> b.s);
end.
