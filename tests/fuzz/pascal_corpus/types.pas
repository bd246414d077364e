program types;
type
  TDay = (mon, tue, wed, thu, fri);
  TWork = mon..thu;
  TArr = array[1..4] of integer;
  TRec = record name: string[6]; n: 1..9; d: TDay; end;
  TSet = set of 0..31;
const
  k: array[1..3] of integer = (4, 5, 6);
  vowels = ['a', 'e', 'i'..'k'];
var
  a: TArr; r, q: TRec; rs: array[1..2] of TRec; s: TSet; d: TDay; w: TWork;
  c: char; i: integer; cs: set of char;

procedure fill(var x: TArr; const y: TArr; z: TArr);
begin
  x[1] := y[2] + z[3];
end;

procedure bump(var t: TRec);
begin
  with t do begin n := n + 1; d := succ(d); end;
end;

begin
  for i := 1 to 4 do a[i] := i;
  fill(a, a, a);
  r.name := 'abcdefgh'; r.n := 3; r.d := tue;
  q := r; rs[1] := q; bump(rs[1]);
  s := [1, 3..5] + [k[2]] - [4]; cs := vowels * ['a'..'f'];
  for d := mon to fri do if ord(d) in s then write(d, ' ');
  w := thu; c := 'e';
  case d of mon..wed: writeln(1); else writeln(rs[1].d:5, c in cs, s <= [0..9]); end;
end.
