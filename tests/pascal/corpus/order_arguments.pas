{ The order of a call's arguments and of a field width and its value, with functions that change variables and write. }
var x, y: integer; k, j: int64; a: array[1..3] of integer; b: array[1..3] of int64; c: char; s: string;
function f: integer; begin x := 100; k := 1000; y := 7; a[1] := 50; b[1] := 500; Result := 10; end;
function g: integer; begin write('g'); Result := 1; end;
function h: integer; begin write('h'); Result := 2; end;
function fk: int64; begin write('fk'); x := 100; k:=1000; Result := 3; end;
procedure p(a1, b1, c1: integer); begin writeln(' p ', a1, ' ', b1, ' ', c1); end;
procedure q(a1, b1, c1: int64); begin writeln(' q ', a1, ' ', b1, ' ', c1); end;
procedure pv(var a1: integer; b1: integer); begin writeln(' pv ', a1, ' ', b1); end;
procedure p2(a1, b1: integer); begin writeln(' p2 ', a1, ' ', b1); end;
begin
  x := 1; p(x, f, x);
  x := 1; p(x, x+1, f);
  x := 1; p(f, x, x+1);
  x := 1; p(g, h, g);
  x := 1; p(g+0, h, x);
  x := 1; p(x*2, g, h);
  x := 1; p(g+h, h, g+h);
  k := 5; q(k, f, k);
  k := 5; q(k+1, f, k);
  x := 1; q(x, f, x);
  x := 1; p(y, f, x);
  x := 1; pv(x, f);
  x := 1; p2(f, f+x);
  x := 1; p2(x, fk);
  x := 1; writeln(x, f, x);
  k := 5; writeln(k:f);
  x := 1; writeln(x:f);
  x := 1; writeln(g:h);
  writeln;
  x := 1; writeln(x + f : x);
end.
