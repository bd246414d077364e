{ The order of inc and dec, for bounds, tests, var parameters and builtins with functions that change variables. }
var x, i: integer; k: int64; c: char; a: array[1..5] of integer; bo: boolean;
function f: integer; begin x := 100; k := 1000; c := 'z'; Result := 3; end;
function fc: char; begin c := 'q'; x := 50; Result := 'b'; end;
function fb: boolean; begin bo := true; x := 7; Result := false; end;
procedure pv(var p: integer; q: integer); begin p := p + 1; writeln(' pv ', p, ' ', q, ' ', x); end;
procedure pw(var p, q: integer); begin p := 9; writeln(' pw ', q); end;
begin
  x := 1; k := 5; inc(k, f); writeln('inc k ', k);
  x := 1; k := 5; inc(x, f); writeln('inc x ', x);
  x := 1; k := 5; dec(x, f); writeln('dec x ', x);
  x := 1; for i := x to f do write(i, ' '); writeln;
  x := 1; for i := f to x + 98 do write(i, ' '); writeln(' x=', x);
  x := 1; for i := f downto x do write(i, ' '); writeln;
  c := 'a'; writeln('c<fc ', c < fc, ' ', c = fc);
  c := 'a'; writeln('fc>c ', fc > c);
  bo := false; writeln('bo=fb ', bo = fb);
  bo := false; writeln('bo xor fb ', bo xor fb);
  bo := false; writeln('bo or fb ', bo or fb);
  x := 1; pv(x, x);
  x := 1; pv(x, f);
  x := 1; pw(x, x);
  x := 1; case x + f of 4: writeln('four'); 103: writeln('103'); else writeln('else'); end;
  x := 1; while x < f do x := x + 1000; writeln('while ', x);
  x := 1; repeat x := x + 1 until x > f; writeln('rep ', x);
  x := 1; if x < f then writeln('lt') else writeln('ge');
  x := 1; a[1] := 1; a[3] := 3; writeln(a[x] + a[f]);
  x := 1; writeln(a[f] + x, ' ', x + a[f]);
  x := 1; k := 5; writeln(k * (k + f), ' ', (k + f) * k);
  x := 1; k := 5; writeln(-k + f, ' ', abs(k - f) + k);
  x := 2; writeln(sqr(x) + f, ' ', odd(x) = (f > 0), ' ', ord(c) + f);
  x := 1; c := 'a'; writeln(succ(c) < fc, ' ', chr(x + 64) < fc);
end.
